/*
 * Spreads line blasts and ring explosions over the board. The Run methods only record a blast and
 * start its effect; the cells are hit later, as the Advance methods age each blast by one frame
 * per call. All hits go through Hit, which may destroy a cell and so set off further blasts while
 * a list is being walked. A finished blast is removed before the cascade is told, so IsPending no
 * longer counts it by then.
 */
#include "board/blasts.h"

#include "board/board_parts.h"

namespace torvane {
namespace {

// A stripe hits the cells at distance 1 on its 7th frame and those at distance 2 on its 14th.
constexpr int kFramesPerStripeStep = 7;
constexpr int kFramesPerRing = 11;

}  // namespace

void Blasts::RunLineBlaze(const Zone& origin, Axis axis) {
  stripes_.push_back({origin.cell, axis});
  board_.effects.AddBeam(origin.Position(), axis);
}

void Blasts::RunCross(const Zone& origin) {
  RunLineBlaze(origin, Axis::kHorizontal);
  RunLineBlaze(origin, Axis::kVertical);
}

void Blasts::RunExpl(const Zone& centre, int reach) {
  exploses_.push_back({centre.cell, reach});
  board_.effects.AddSpark(SparkKind::kExplosion, centre.Position());
}

void Blasts::AdvanceStripes() {
  // Going backwards keeps the remaining indexes valid after an erase, and stripes that a hit
  // appends wait for the next call to start ageing.
  for (auto i = std::ssize(stripes_) - 1; i >= 0; --i) {
    const int age = ++stripes_[i].age;
    if (age % kFramesPerStripeStep != 0 || Sweep(stripes_[i], age / kFramesPerStripeStep)) continue;
    DestroyStripe(i);
    board_.cascade.ViewEmpty();
  }
}

// The stripe is a copy, because the gems it hits may add to the list.
bool Blasts::Sweep(Stripe stripe, int distance) {
  const Cell ahead = stripe.origin + Step(stripe.axis) * distance;
  const Cell behind = stripe.origin + Step(stripe.axis) * -distance;
  // Once its origin is empty, a stripe hits nothing more but still runs on until both ends are off
  // the board.
  if (!board_.grid[stripe.origin].empty) {
    Hit(ahead, Across(stripe.axis));
    Hit(behind, Across(stripe.axis));
  }
  return ahead.OnBoard() || behind.OnBoard();
}

void Blasts::AdvanceExplosions() {
  for (auto i = std::ssize(exploses_) - 1; i >= 0; --i) {
    const int age = ++exploses_[i].age;
    if (age % kFramesPerRing != 0) continue;
    // With a reach of 2, rings are hit at ages 11 and 22, and the explosion ends at 33.
    if (const int distance = age / kFramesPerRing; distance <= exploses_[i].reach) {
      WaterCircle(exploses_[i].centre, distance);
    } else {
      DestroyExpl(i);
      board_.cascade.ViewEmpty();
    }
  }
}

// The left and right sides upwards, then what is left of the bottom and the top, leftwards.
void Blasts::WaterCircle(Cell centre, int distance) {
  // The sides include the corners, so the second loop leaves them out and no cell is hit twice: 6
  // + 2 = 8 cells at distance 1, 10 + 6 = 16 at distance 2.
  for (const int column : {-distance, distance}) {
    for (int row = distance; row >= -distance; --row) Hit(centre + Cell{row, column}, Axis::kVertical);
  }
  for (const int row : {distance, -distance}) {
    for (int column = distance - 1; column > -distance; --column) Hit(centre + Cell{row, column}, Axis::kVertical);
  }
}

void Blasts::DestroyStripe(std::ptrdiff_t i) { stripes_.erase(stripes_.begin() + i); }

void Blasts::DestroyExpl(std::ptrdiff_t i) { exploses_.erase(exploses_.begin() + i); }

void Blasts::Hit(Cell cell, Axis axis) {
  // Find gives null where there is no zone, so callers can pass cells beyond the edge without
  // clipping.
  Zone* zone = board_.grid.Find(cell);
  if (zone && zone->CanBeHit()) board_.destruction.DestroyCell(*zone, {.axis = axis});
}

}  // namespace torvane
