#pragma once

#include <memory>
#include <optional>

#include "board/board_setup.h"
#include "board/cell.h"
#include "board/zone.h"
#include "shell/booster_id.h"

namespace torvane {

class Grid;
struct BoardParts;

// What came of touching a cell with a targeted booster selected.
enum class StrikeResult {
  kIgnored,  // The board or the cell is busy; the selection stays.
  kRefused,  // The booster has nothing to do there; the selection ends and nothing is charged.
  kArmed,    // The switch booster waits for its swipe, and BoardListener::OnSwitchSpent charges it.
  kApplied,
};

// The match-3 board of one level. It keeps no score, goals or limit, but reports to its listener, and it touches no
// global state. Destroying it takes its cells, its work lists (the merges' DestroyUnite) and all their pictures, tweens
// and callbacks with it.
class Board {
 public:
  // Builds the cells, hidden until RunStartAnim. The listener is not called yet.
  explicit Board(const BoardSetup& setup);
  ~Board();

  // The layers of cells, gems and effects. The level adds them to the stage in this order and places them.
  const Ref<Container>& par_cont() const;
  const Ref<Container>& char_cont() const;
  const Ref<Container>& buff_cont() const;
  // The size of the used area at scale 1; its top left corner is the layers' origin.
  Vec2 Size() const;
  void Place(Vec2 position, double scale);

  // Pops the cells in, after which play opens.
  void RunStartAnim();
  // One frame of everything that moves by frame counts. Leaving it out, as under a window, pauses the board.
  void Framer();

  // The cell whose background a touch has hit, if any.
  static std::optional<Cell> CellOf(const DisplayObject* target);
  // A finger comes down on a cell, moves, and lifts, in stage units.
  void TouchCell(Cell cell, Vec2 position);
  void HandleMove(Vec2 position);
  void EndDrag();
  // All three at once.
  void Swipe(Cell from, Direction direction);

  // Takes the place of TouchCell while a targeted booster is selected.
  StrikeResult Strike(BoosterId booster, Cell cell, Vec2 position);
  // Reshuffles now or, if anything is under way, as soon as that is over.
  void Reshuffle();

  // HideTips also restarts the wait for the hint.
  void ShowTips();
  void HideTips();

  // Asks for the verdict again if the last one was kUndecided and the board has been idle since.
  void ResumeSettle();
  // The level has ended by other means: no more input, verdicts, super bonus or victory.
  void End();

  // A cascade, a reshuffle or the pop-in is under way, and touches on cells start nothing.
  bool IsBusy() const;
  // A swap, merge, line blast or ring explosion is under way; swipes and the booster buttons wait for it.
  bool HasPendingWork() const;
  // Nothing at all is under way, and the board waits for a swipe.
  bool IsAtRest() const;
  // The level clock stands still meanwhile.
  bool IsReshuffling() const;
  // From the winning settle on, or after End.
  bool IsClosed() const;
  // A cell has been destroyed, so leaving costs a heart.
  bool HasStarted() const;

  const Zone& At(Cell cell) const;
  const Grid& grid() const;

 private:
  std::unique_ptr<BoardParts> parts_;
};

}  // namespace torvane
