/*
 * Destroys cells and sets off what each one held. DestroyCell scores the cell, removes its gem,
 * hands the cell to gravity for a refill and counts it for the cascade, then deals with clay,
 * lock, power, charge and stone. It can call itself through RunBoom and BlockSearch, so the flags
 * that trigger those steps are cleared on the way. Blasts are started here but carried on by the
 * Blasts component, and callers see to ViewEmpty themselves.
 */
#include "board/destruction.h"

#include <utility>

#include "board/board_parts.h"

namespace torvane {
namespace {

// A smaller charge makes a cross, and a larger one three rows and three columns.
constexpr int kThreeLinesCharge = 3;
constexpr int kRingCharge = 4;

}  // namespace

void Destruction::DestroyCell(Zone& zone, Blow blow) {
  if (zone.type == kColourless && !blow.takes_chaser) return;

  // Must come before the gem is removed and the power reset, since Score reads both, as well as
  // the stone flag.
  if (blow.scored) Score(zone);
  zone.RemoveGem();
  zone.active = false;
  board_.gravity.AwaitGem(zone);
  board_.cascade.CountDestroyedCell();

  HitClay(zone);
  if (zone.IsLock()) OpenLock(zone);
  RunPower(zone, blow.axis);
  // Reset after firing, so that destroying the cell again before its refill does not fire the same
  // power twice.
  zone.power = kPlainGem;
  if (zone.explode != 0) RunBoom(zone);
  if (zone.block) {
    BreakStone(zone);
  } else {
    BlockSearch(zone);
  }
}

void Destruction::Score(Zone& zone) {
  if (zone.gem) {
    if (std::exchange(zone.special, false)) {
      board_.listener.OnSpecialItemCollected(zone.Position());
    } else if (!zone.block && zone.power == kPlainGem) {
      board_.listener.OnGemCollected(zone.type, zone.Position());
    }
    board_.effects.Play(BoardSound::kDestroy);
  }
  board_.effects.AddSpark(SparkKind::kGem, zone.Position());
  board_.listener.OnScore(board_.setup.cell_bonus, zone.Position());
}

void Destruction::HitClay(Zone& zone) {
  // AntiStone is called only if there is clay, and the goal is reported only when it returns
  // false.
  if (!zone.HasClay() || zone.AntiStone()) return;
  board_.listener.OnClayCleared(zone.Position());
  board_.effects.AddSpark(SparkKind::kClay, zone.Position());
}

void Destruction::OpenLock(Zone& zone) {
  zone.RemoveHolder();
  board_.listener.OnLockOpened(zone.Position());
  board_.effects.AddSpark(SparkKind::kLock, zone.Position());
}

void Destruction::BreakStone(Zone& zone) {
  zone.block = false;
  zone.RemoveHolder();
  board_.listener.OnStoneBroken(zone.Position());
}

// A stone that breaks does not search in its turn, so only those that touch the gem go.
void Destruction::BlockSearch(const Zone& zone) {
  for (const Direction side : {Direction::kUp, Direction::kDown, Direction::kLeft, Direction::kRight}) {
    Zone* neighbour = board_.grid.Find(zone.cell + Step(side));
    if (!neighbour || !neighbour->block) continue;
    board_.effects.AddSpark(SparkKind::kStone, neighbour->Position());
    DestroyCell(*neighbour);
  }
}

void Destruction::RunPower(const Zone& zone, Axis axis) {
  if (zone.power == kLineGem) board_.blasts.RunLineBlaze(zone, axis);
  if (zone.power == kSmallBomb) board_.blasts.RunExpl(zone, Blasts::kSmallReach);
  if (zone.power >= kBigBomb) board_.blasts.RunExpl(zone, Blasts::kBigReach);
}

void Destruction::RunBoom(Zone& zone) {
  const Axis chance_axis = board_.random.Next() < 0.5 ? Axis::kHorizontal : Axis::kVertical;
  // Cleared before DestroyCell is called below, which would otherwise find the charge still set
  // and come back here without end.
  const int charge = std::exchange(zone.explode, 0);

  // Charges 1 and 2 give a cross, 3 gives three lines along a random axis, 4 a big ring, and 5 or
  // more three rows and three columns.
  if (charge < kThreeLinesCharge) {
    DestroyCell(zone);
    board_.blasts.RunCross(zone);
  } else if (charge == kThreeLinesCharge) {
    BlastThreeLines(zone, chance_axis, true);
  } else if (charge == kRingCharge) {
    DestroyCell(zone);
    board_.blasts.RunExpl(zone, Blasts::kBigReach);
  } else {
    BlastThreeLines(zone, Axis::kHorizontal, true);
    // The first call has already destroyed the centre, so this one must not score it again.
    BlastThreeLines(zone, Axis::kVertical, false);
  }
}

// A blast spares the cell it starts from, so each of those is destroyed here.
void Destruction::BlastThreeLines(Zone& centre, Axis axis, bool destroy_centre) {
  for (const int side : {-1, 0, 1}) {
    // For a horizontal blast centred on row 4 the origins are in rows 3, 4 and 5. On row 0 the
    // first lies off the board and is skipped, leaving two lines.
    Zone* origin = board_.grid.Find(centre.cell + Step(Across(axis)) * side);
    if (!origin) continue;
    // A side cell that is inactive is not destroyed again, but its line still fires.
    if (side == 0 ? destroy_centre : origin->active) DestroyCell(*origin);
    board_.blasts.RunLineBlaze(*origin, axis);
  }
}

}  // namespace torvane
