/*
 * Runs a chase from the swallowed gem or booster to the destruction of its whole list. Begin
 * records the kind and power in chaser_, RunBlast lists the matching cells and sends a spark to
 * each, and CountSparks waits for the last of them. ResolveChaser then destroys the list, at once
 * or, if gems are moving, when the cascade finds the chase overdue. While chaser_ holds a value,
 * no second chase can begin.
 */
#include "board/chaser.h"

#include <algorithm>
#include <utility>

#include "board/board_parts.h"

namespace torvane {
namespace {

constexpr double kSwallowSeconds = 0.3;

// A swallowed type chaser passes on no power, and anything above kBigBomb is capped there.
int PowerPassedOn(int power) { return power == kChaserGem ? kPlainGem : std::min(power, kBigBomb); }

}  // namespace

void TypeChaser::RunTypeChaser(Zone& chaser_gem, Zone& target) {
  if (IsRunning()) return;
  chaser_gem.type = 0;
  // Without its own power, this gem takes on the target's in ResolveChaser.
  chaser_gem.power = kPlainGem;
  Begin(chaser_gem, target);
  chaser_->buffer.push_back(&chaser_gem);

  // Drops the tweens already on the gem, which could otherwise pull against the swallowing.
  board_.tweens.Remove(*target.gem);
  board_.tweens.To(*target.gem, kSwallowSeconds, {.x = chaser_gem.x, .y = chaser_gem.y, .alpha = 0, .scale = 0})
      .Then(lifetime_, [this, &target] { Swallow(target); });
}

bool TypeChaser::RunFromBooster(Zone& zone) {
  if (IsRunning() || zone.type == kColourless) return false;
  Begin(zone, zone);
  RunBlast();
  return true;
}

void TypeChaser::Begin(Zone& origin, Zone& target) {
  // From a booster both are the same cell, which is then simply marked twice.
  for (Zone* zone : {&origin, &target}) {
    zone->active = false;
    zone->anchored = true;
  }
  board_.hints.DestroyShowCombo();
  chaser_ = Chaser{.origin = &origin, .type = target.type, .power = PowerPassedOn(target.power)};
}

void TypeChaser::Swallow(Zone& target) {
  // The goal needs every special item, so this one must not vanish uncounted.
  if (std::exchange(target.special, false)) board_.listener.OnSpecialItemCollected(chaser_->origin->Position());
  target.RemoveGem();
  RunBlast();
}

// A stone is chased by its hidden gem's kind.
void TypeChaser::RunBlast() {
  for (Zone* zone : board_.grid.Backwards()) {
    if (zone->type != chaser_->type) continue;
    chaser_->buffer.push_back(zone);
    ++chaser_->in_flight;

    const Ref<Clip>& spark = chaser_->sparks.emplace_back(board_.effects.MakeLight(chaser_->origin->Position()));
    board_.layers.buff_cont->AddChild(spark);
    const double delay = board_.random.Between(0, 0.5);
    const double seconds = board_.random.Between(0.3, 1.1);
    board_.tweens.To(*spark, seconds, {.x = zone->x, .y = zone->y}, {.delay = delay}).Then(lifetime_, [this] {
      CountSparks();
    });
  }
}

void TypeChaser::CountSparks() {
  // With three sparks in flight, the first two arrivals return here and the third goes on.
  if (--chaser_->in_flight > 0) return;
  chaser_->arrived = true;
  const bool gems_moving = board_.swaps.IsPending() || board_.merges.IsPending() || board_.gravity.IsRefilling();
  if (!gems_moving) ResolveChaser();
}

// The listed cells go with whatever they hold by now.
void TypeChaser::ResolveChaser() {
  // Emptied before the cells are destroyed, so that the ViewEmpty below no longer sees a chase
  // running and can settle.
  Chaser chaser = *std::exchange(chaser_, std::nullopt);
  chaser.SparkDestroy();

  for (auto it = chaser.buffer.rbegin(); it != chaser.buffer.rend(); ++it) {
    Zone& zone = **it;
    zone.anchored = false;
    // Raises weaker gems and never lowers one: a plain gem chased with kLineGem fires a line,
    // while a big bomb stays a big bomb.
    zone.power = std::max(zone.power, chaser.power);
    board_.destruction.DestroyCell(zone, {.axis = Axis::kHorizontal, .takes_chaser = true});
  }
  board_.cascade.ViewEmpty();
}

void TypeChaser::Chaser::SparkDestroy() {
  for (const Ref<Clip>& spark : sparks) spark->RemoveFromParent();
  sparks.clear();
}

}  // namespace torvane
