/*
 * Ties events on the board to the goal counts in the rules and to the rows of the left panel.
 * Cells count at once, while a collected item is first entered with LaunchItem, flies over the
 * level screen and counts through LandItem. Tweens carry items and sparks alike, and what follows
 * their arrival updates the row or shows its tick.
 */
#include "level/goal_flights.h"

#include <string>
#include <utility>

#include "shell/config.h"

namespace torvane {

GoalFlights::GoalFlights(LevelRules& rules, LeftPanel& cont_left, const GameData& data, Panel& screen,
                         std::function<void()> landed)
    : rules_(rules),
      cont_left_(cont_left),
      screen_(screen),
      landed_(std::move(landed)),
      part_fly_(data.part_fly),
      ps_(Add<ParticleEmitter>(data.part_reach, Config::atlas["part"])) {}

void GoalFlights::CheckCell(GoalKind kind, Vec2 from) {
  // Also guards RowOf, which needs an existing row: Count is false for a goal that the level lacks
  // or has already met.
  if (!rules_.goals.Count(kind)) return;
  GoalRow& row = cont_left_.RowOf(kind);
  row.ShowCount();
  if (row.goal.IsMet()) SendTrail(row, from, 2, Ease::kInBack, Ease::kIn);
}

void GoalFlights::CollectItem(GoalKind kind, Vec2 from) {
  if (!rules_.LaunchItem(kind)) return;
  GoalRow& row = cont_left_.RowOf(kind);
  Image& item = *screen_.AddPicture(row.sign().region(), {.at = from});
  item.name = std::to_string(kind == GoalKind::kSearch2 ? 2 : 1);
  const Vec2 to = row.ItemTarget();
  const double seconds = LevelRules::kMinFlightSeconds + Config::random.Next();
  Config::tweens().To(item, seconds, {.y = to.y}, {.ease = Ease::kIn});
  // Both axes take the same time, so the end of this tween is the arrival; their different easings
  // bend the path.
  Config::tweens().To(item, seconds, {.x = to.x}, {.ease = Ease::kInBack}).Then(*this, [this, &item, &row] {
    item.RemoveFromParent();
    if (rules_.LandItem(row.goal.kind)) {
      row.ShowCount();
      if (row.goal.IsMet()) row.ShowTick();
    }
    if (!rules_.HasItemsInFlight()) landed_();
  });
}

void GoalFlights::CheckScore() {
  const int star = rules_.score.stars();
  // Without a score goal the first star has no row to report to and is passed over, while later
  // stars still get their burst.
  if (star == 1 && !rules_.goals.Find(GoalKind::kScore)) return;
  const StarMeter& meter = cont_left_.meter();
  Burst(meter.StarOnStage(star, {19, 19}), 1);
  if (star > 1) return;
  GoalRow& row = cont_left_.RowOf(GoalKind::kScore);
  row.ShowCount();
  SendTrail(row, meter.StarOnStage(star, {32, -8}), 1, Ease::kIn, Ease::kLinear);
}

void GoalFlights::SendTrail(GoalRow& row, Vec2 from, double min_seconds, Ease across, Ease down) {
  // Each trail has its own emitter, so several can be under way at once.
  ParticleEmitter& trail = *Add<ParticleEmitter>(part_fly_, Config::atlas["part"]);
  trail.MoveEmitterTo(from);
  trail.Start();
  const Vec2 to = row.TrailTarget();
  const double seconds = min_seconds + Config::random.Next();
  Tweens& tweens = Config::tweens();
  tweens.To(trail, seconds, &ParticleEmitter::emitter_y, to.y, {.ease = down});
  tweens.To(trail, seconds, &ParticleEmitter::emitter_x, to.x, {.ease = across}).Then(*this, [this, &trail, &row] {
    trail.Stop();
    Burst(trail.EmitterPosition() + Vec2{10, 10}, 1.5);
    row.ShowTick();
  });
}

}  // namespace torvane
