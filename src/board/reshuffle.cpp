/*
 * Runs the waves that pass over all the gems and decides after each show whether play can open.
 * Without a move, the hide, redraw and show steps repeat until FindMove succeeds. The waves share
 * one counter, so one has to end before the next begins.
 */
#include "board/reshuffle.h"

#include <utility>

#include "board/board_parts.h"

namespace torvane {
namespace {

// Extra idle frames before the hint, when a wave has shown the gems and when one starts to hide them.
constexpr int kHintDelayAfterShow = 180;
constexpr int kHintDelayAfterHide = 300;

}  // namespace

void Reshuffle::RunStartAnim() {
  for (Zone* zone : board_.grid.Backwards()) zone->RunStartAnim([this] { CheckGemShows(); });
}

bool Reshuffle::AnyVariants() {
  board_.hints.DestroyShowCombo();
  if (const std::optional<Move> move = FindMove(board_.grid)) {
    board_.hints.ShowCombo(*move);
    return true;
  }
  board_.listener.OnNoCombinations();
  RunGemHides();
  return false;
}

void Reshuffle::Request() {
  requested_ = true;
  if (board_.cascade.IsAtRest()) RunIfRequested();
}

bool Reshuffle::RunIfRequested() {
  if (!std::exchange(requested_, false)) return false;
  RunGemHides();
  return true;
}

void Reshuffle::RunGemHides() {
  phase_ = Phase::kReshuffling;
  board_.input.EndDrag();
  board_.hints.DestroyShowCombo();
  board_.hints.RestartWait(kHintDelayAfterHide);
  for (Zone* zone : board_.grid.Backwards()) zone->RunGemHide([this] { CheckGemHides(); });
}

void Reshuffle::CheckGemHides() {
  if (IsWaveOver()) RunGemReconstruct();
}

void Reshuffle::RunGemReconstruct() {
  // Forwards, because GetType compares with the cells above and to the left, which have then had
  // their turn.
  for (Zone* zone : board_.grid.Forwards()) {
    zone->RunGemShow(board_.grid.GetType(zone->cell), [this] { CheckGemShows(); });
  }
}

void Reshuffle::CheckGemShows() {
  // The counter must run first, as it has to register this cell. A request made during the wave is
  // taken up here, before the board opens.
  if (!IsWaveOver() || RunIfRequested()) return;
  if (AnyVariants()) {
    phase_ = Phase::kOpen;
    board_.listener.OnBoardOpened(!std::exchange(field_builded_, true));
    board_.cascade.ResumeSettle();
  }
  board_.hints.RestartWait(kHintDelayAfterShow);
}

bool Reshuffle::IsWaveOver() {
  // Wraps to 0 on the last cell, ready for the next wave: with 70 cells, the 70th call returns
  // true.
  zones_cnt_ = (zones_cnt_ + 1) % static_cast<int>(board_.grid.Forwards().size());
  return zones_cnt_ == 0;
}

}  // namespace torvane
