#pragma once

#include <string>
#include <string_view>

#include "board/cell.h"
#include "engine/geometry.h"

namespace torvane {

// What the level makes of a board that has come to rest.
enum class Verdict {
  kUndecided,  // Not yet, as while goal items are in the air. Call Board::ResumeSettle when it is time.
  kPlayOn,     // Not won. That includes a failure, since the player may pay to continue.
  kWon,
};

// The level, as its board sees it. Positions are in the board layers unless said otherwise. The calls come from
// Board::Framer, from touches and from tweens, so some arrive while a window is open; none may destroy the board.
class BoardListener {
 public:
  virtual ~BoardListener() = default;

  virtual void OnScore(int points, Vec2 position) = 0;
  // A swap has landed and made a line. Timed levels hear this too.
  virtual void OnMoveSpent() = 0;
  virtual void PlaySound(std::string_view name) = 0;

  // Goal hits are reported whether or not the level has that goal.
  virtual void OnClayCleared(Vec2 position) = 0;
  virtual void OnLockOpened(Vec2 position) = 0;
  virtual void OnStoneBroken(Vec2 position) = 0;
  virtual void OnGemCollected(int kind, Vec2 position) = 0;
  virtual void OnSpecialItemCollected(Vec2 position) = 0;

  // The board is at rest. A level that is not won and has run out of moves or time fails here.
  virtual Verdict OnSettled() = 0;
  // Follows kPlayOn when there is a move to make, with the number of cells destroyed since it was last called.
  virtual void OnCascadeEnded(int destroyed_cells) = 0;
  // There is no move, so a reshuffle begins.
  virtual void OnNoCombinations() = 0;
  // The pop-in or a reshuffle has ended with a move to make. `first` is true once in a level.
  virtual void OnBoardOpened(bool first) = 0;
  // The level is won and its super bonus, if it has one, is over. Called at most once, and never after Board::End.
  virtual void OnVictory() = 0;

  // True from the last move on. No swap starts then, as a line could not be paid for; a type chaser is free.
  virtual bool IsOutOfMoves() const = 0;
  // Asked before each swipe, so that a tutorial can refuse it or end its step.
  virtual bool AllowSwipe(Cell from, Direction direction) = 0;
  // True while a tutorial runs or a booster is selected.
  virtual bool HoldsHintsBack() const = 0;
  // A swipe was made with the switch booster, which is used up even if it went nowhere.
  virtual void OnSwitchSpent() = 0;

  // For the super bonus, which turns the moves left into line gems. A timed level has none left.
  virtual int MovesLeft() const = 0;
  // Sets the moves to 0 and returns the stage position of their counter, where the lights set off.
  virtual Vec2 CashInMoves() = 0;
  virtual std::string Text(std::string_view string_id) const = 0;
};

}  // namespace torvane
