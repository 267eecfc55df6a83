#pragma once

#include "board/cell.h"
#include "level/tutorial_overlay.h"

namespace torvane {

class Board;
struct GameData;

// Walks the player through a level's script. Each step lets only its own actions through, and the first of them ends
// it. Without a script, or after the last step, everything is let through.
class Tutorial : public Container {
 public:
  Tutorial(Board& board, const TutorAnchors& anchors) : board_(board), anchors_(anchors) {}

  // Takes the first script for this level, if the data has one; counts from 0.
  void CheckTutorActive(const GameData& data, int map, int level);

  // Also before RunTutorial, while no step is shown and nothing is let through.
  bool IsActive() const { return script_ != nullptr; }
  // Null when none is shown.
  const TutorStep* step() const { return overlay_ ? &script_->steps[tut_step_] : nullptr; }
  const TutorialOverlay* overlay() const { return overlay_.get(); }

  // Shows the first step.
  void RunTutorial();
  void AlignUI();

  // These say whether a touch on a cell, a swipe or a tap on a booster may go ahead. A listed tap ends its step even
  // when the board is too busy to take it.
  bool CheckTutorZones(Cell cell);
  bool CheckTutorAction(Cell from, Direction direction);
  bool CheckBooster(BoosterId id);
  void TapMascot();

 private:
  // Ends the step if `condition` holds, and returns it.
  bool EndStepIf(bool condition);
  void PerformStep() { overlay_->Show(*step()); }
  void EndStep();

  const TutorialData* script_ = nullptr;
  Board& board_;
  TutorAnchors anchors_;
  std::size_t tut_step_ = 0;
  Ref<TutorialOverlay> overlay_;
};

// Nothing for a tap.
std::optional<Direction> DirectionOf(TutorMove move);

}  // namespace torvane
