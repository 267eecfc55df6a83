/*
 * Turns finger travel into a call on the swaps or the chaser. ArmDrag records the cell and the
 * starting point, HandleMove waits until DirectionOf sees enough travel, and SwitchCells looks up
 * the neighbour and picks the action. A drag gives at most one swipe: it is ended before the swipe
 * is judged, so a refused one needs a new ArmDrag.
 */
#include "board/swipe_input.h"

#include <algorithm>
#include <cmath>

#include "board/board_parts.h"

namespace torvane {

bool SwipeInput::TakesTouches() const { return !drag_ && !board_.cascade.IsBusy() && !board_.cascade.IsClosed(); }

void SwipeInput::ArmDrag(Zone& zone, Vec2 position, bool buffed) {
  if (!zone.active) return;
  drag_ = Drag{&zone, {std::trunc(position.x), std::trunc(position.y)}, buffed};
}

void SwipeInput::HandleMove(Vec2 position) {
  if (!drag_ || board_.HasPendingWork()) return;
  const std::optional<Direction> direction = DirectionOf(position - drag_->start);
  if (!direction) return;

  // A copy, because EndDrag clears drag_ while the swipe is still to be judged.
  const Drag drag = *drag_;
  EndDrag();
  if (!drag.zone->active || (board_.listener.IsOutOfMoves() && !StartsChase(drag, *direction))) return;
  if (board_.listener.AllowSwipe(drag.zone->cell, *direction)) SwitchCells(drag, *direction);
}

std::optional<Direction> SwipeInput::DirectionOf(Vec2 travel) const {
  // However small the board is shown, a gem drawn onto its neighbour has been swiped.
  constexpr double kLongestSwipe = 0.8 * kCellSize;
  // Shown at half scale, the cap is 0.4 of kCellSize, and a larger move_dist gives way to it.
  const double needed = std::min<double>(board_.setup.move_dist, kLongestSwipe * board_.layers.par_cont->scale_x);
  // Sideways travel is tested first, so a diagonal past the limit both ways counts as left or
  // right.
  if (std::abs(travel.x) > needed) return travel.x > 0 ? Direction::kRight : Direction::kLeft;
  if (std::abs(travel.y) > needed) return travel.y > 0 ? Direction::kDown : Direction::kUp;
  return std::nullopt;
}

bool SwipeInput::StartsChase(const Drag& drag, Direction direction) const {
  // The switch booster moves a type chaser gem like any other, but only in a swipe to the right.
  if (drag.buffed && direction == Direction::kRight) return false;
  const Zone* neighbour = board_.grid.Find(drag.zone->cell + Step(direction));
  return neighbour && (drag.zone->type == kColourless || neighbour->type == kColourless);
}

void SwipeInput::SwitchCells(const Drag& drag, Direction direction) {
  if (drag.buffed) board_.listener.OnSwitchSpent();

  Zone& zone = *drag.zone;
  Zone* neighbour = board_.grid.Find(zone.cell + Step(direction));
  if (!neighbour || !neighbour->active) return;

  // RunTypeChaser is given the colourless cell first; if both are colourless, the dragged one
  // leads.
  if (!StartsChase(drag, direction)) {
    board_.swaps.Start(zone, *neighbour, drag.buffed);
  } else if (zone.type == kColourless) {
    board_.chaser.RunTypeChaser(zone, *neighbour);
  } else {
    board_.chaser.RunTypeChaser(*neighbour, zone);
  }
}

}  // namespace torvane
