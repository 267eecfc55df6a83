#pragma once

#include <vector>

#include "board/zone.h"

namespace torvane {

struct BoardParts;

// Leads the board from wave to wave (destruction, refill, tests of what has landed) until it is at rest, and then acts
// on the level's verdict.
class Cascade {
 public:
  explicit Cascade(BoardParts& board) : board_(board) {}

  // Lists a cell to be tested after the refill, before or after all those listed so far.
  void CheckNext(Zone& zone) { check_buff_.push_back(&zone); }
  void CheckLast(Zone& zone) { check_buff_.insert(check_buff_.begin(), &zone); }
  // Tests the listed cells after a refill, firing the charged gems among them; or after a swap, not firing them.
  void RunCheck();
  void RunIterCheck();

  // Takes the next step, if nothing is under way. So every piece of work calls this as it ends, and the last one
  // counts.
  void ViewEmpty();
  void ResumeSettle();

  void CountDestroyedCell();
  // Reports the victory, unless the level has ended already.
  void Win();
  void End();

  bool IsBusy() const;
  bool IsAtRest() const;
  bool IsClosed() const { return phase_ != Phase::kPlaying; }
  bool HasStarted() const { return level_started_; }

 private:
  enum class Phase { kPlaying, kSuperBonus, kEnded };

  void Settle();
  void Close(Phase phase);
  // Nothing is under way on the board, whether or not it still takes touches.
  bool IsIdle() const;

  BoardParts& board_;
  std::vector<Zone*> check_buff_;  // Tested from the back.
  Phase phase_ = Phase::kPlaying;
  int warp_cnt_ = 0;  // Cells destroyed since the last praise.
  bool field_in_process_ = false;
  bool level_started_ = false;
  bool verdict_due_ = false;
};

}  // namespace torvane
