/*
 * Moves two gems into each other's cells, a step per Advance call, then decides whether the
 * exchange stands. Start seats both gems and fills transfer_, Slide closes the distance, and Land
 * exchanges the records and looks for lines. A swap that finds none and is not buffed goes through
 * Slide and Land again in reverse, with check off, before the cascade's check runs.
 */
#include "board/swaps.h"

#include <cmath>
#include <utility>

#include "board/board_parts.h"

namespace torvane {
namespace {

constexpr double kSwitchSpeed = 4;

}  // namespace

void Swaps::Start(Zone& from, Zone& to, bool buffed) {
  board_.hints.HideTips();
  for (Zone* zone : {&from, &to}) {
    zone->active = false;
    zone->SeatGem();
  }
  transfer_ = Transfer{&from, &to, buffed};
}

void Swaps::Advance() {
  if (!transfer_ || !Slide(*transfer_) || !Land(*transfer_)) return;
  transfer_.reset();
  board_.cascade.RunIterCheck();
}

bool Swaps::Slide(const Transfer& transfer) {
  const Vec2 way = transfer.dest->Position() - transfer.start->gem->Position();
  const double distance = std::abs(way.x + way.y);
  // Each gem moves 4 units a step; up to the last 8 are left for SeatGem in Land to cover.
  if (distance <= 2 * kSwitchSpeed) return true;

  const Vec2 step = way / distance * kSwitchSpeed;
  transfer.start->gem->MoveTo(transfer.start->gem->Position() + step);
  transfer.dest->gem->MoveTo(transfer.dest->gem->Position() - step);
  return false;
}

bool Swaps::Land(Transfer& transfer) {
  Zone& start = *transfer.start;
  Zone& dest = *transfer.dest;
  std::swap(start.gem, dest.gem);
  std::swap(start.traits(), dest.traits());
  start.SeatGem();
  dest.SeatGem();

  if (!transfer.check) {
    start.active = dest.active = true;
    return true;
  }

  const Axis axis = start.cell.row == dest.cell.row ? Axis::kHorizontal : Axis::kVertical;
  const bool dest_matched = board_.matches.CheckMatch(dest, axis);
  // Tested ahead of the condition, since || would skip the second test when the first succeeds.
  const bool start_matched = board_.matches.CheckMatch(start, axis);
  if (dest_matched || start_matched) {
    board_.listener.OnMoveSpent();
    return true;
  }
  if (transfer.buffed) {
    board_.hints.DestroyShowCombo();
    return true;
  }

  // The tests have made both cells active, but nothing may take their gems on the way back.
  start.active = dest.active = false;
  transfer.check = false;
  transfer.Reverse();
  return false;
}

}  // namespace torvane
