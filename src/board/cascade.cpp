/*
 * Decides what the board does next whenever a piece of work ends. Destroyed cells are counted
 * here, and ViewEmpty then either waits, resolves an overdue chase, starts on the waiting cells or
 * settles. Settle asks the listener for a verdict and leads on to play, a reshuffle, the super
 * bonus or victory. The phase moves towards kEnded, after which Settle does nothing.
 */
#include "board/cascade.h"

#include <utility>

#include "board/board_parts.h"

namespace torvane {

void Cascade::RunCheck() {
  KeepLastEntries(check_buff_);
  std::erase_if(check_buff_, [](const Zone* zone) { return zone->type == kColourless; });
  for (; !check_buff_.empty(); check_buff_.pop_back()) {
    Zone& zone = *check_buff_.back();
    // A cell listed here may have been destroyed by the test or boom of an entry handled before
    // it.
    if (!zone.active) continue;
    if (zone.explode == 0) {
      board_.matches.CheckMatch(zone, Axis::kVertical);
    } else {
      board_.destruction.RunBoom(zone);
    }
  }
  ViewEmpty();
}

void Cascade::RunIterCheck() {
  for (; !check_buff_.empty(); check_buff_.pop_back()) {
    if (Zone& zone = *check_buff_.back(); zone.active) board_.matches.CheckMatch(zone, Axis::kVertical);
  }
  ViewEmpty();
}

void Cascade::ViewEmpty() {
  if (board_.HasPendingWork() || board_.gravity.IsRefilling()) return;

  if (board_.chaser.IsOverdue()) {
    // Goes before the refill, and calls ViewEmpty again itself once its cells are destroyed.
    board_.chaser.ResolveChaser();
  } else if (board_.gravity.HasWaitingCells()) {
    board_.hints.DestroyShowCombo();
    board_.gravity.DecideEmpty();
  } else {
    // Cleared before Settle, so that IsBusy no longer counts this cascade while the listener is
    // asked.
    field_in_process_ = false;
    // A chase that is still running leads to a settle of its own.
    if (!board_.chaser.IsRunning()) Settle();
  }
}

void Cascade::ResumeSettle() {
  if (verdict_due_ && phase_ != Phase::kEnded && IsIdle()) Settle();
}

void Cascade::Settle() {
  if (phase_ == Phase::kEnded) return;

  const Verdict verdict = board_.listener.OnSettled();
  verdict_due_ = verdict == Verdict::kUndecided;
  // The bonus, too, goes on only once the goal items have landed. But a level once won stays won, even if a booster
  // adds moves or time during the bonus.
  if (phase_ == Phase::kSuperBonus) {
    if (!verdict_due_) board_.super_bonus.RunFinalBoom();
    return;
  }

  if (verdict == Verdict::kWon) {
    if (!board_.setup.level.finalize) return Win();
    Close(Phase::kSuperBonus);
    return board_.super_bonus.FinalBoomTitle();
  }
  if (board_.reshuffle.RunIfRequested() || verdict_due_) return;
  // The count is reset only when it is reported. If 12 cells go before an undecided verdict and 5
  // after it, the listener hears 17.
  if (board_.reshuffle.AnyVariants()) board_.listener.OnCascadeEnded(std::exchange(warp_cnt_, 0));
}

void Cascade::CountDestroyedCell() {
  ++warp_cnt_;
  field_in_process_ = true;
  level_started_ = true;
}

void Cascade::Win() {
  if (phase_ == Phase::kEnded) return;
  // Ending first makes a second call to Win return early, so the victory is reported once.
  End();
  board_.listener.OnVictory();
}

void Cascade::End() {
  Close(Phase::kEnded);
  board_.super_bonus.Stop();
}

void Cascade::Close(Phase phase) {
  phase_ = phase;
  board_.layers.par_cont->touchable = false;
  board_.input.EndDrag();
  board_.hints.DestroyShowCombo();
}

bool Cascade::IsBusy() const { return field_in_process_ || !board_.reshuffle.IsBoardOpen(); }

bool Cascade::IsAtRest() const { return IsIdle() && !IsClosed(); }

bool Cascade::IsIdle() const { return !IsBusy() && !board_.HasPendingWork() && !board_.chaser.IsRunning(); }

}  // namespace torvane
