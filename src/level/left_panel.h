#pragma once

#include <optional>
#include <vector>

#include "level/goal_row.h"
#include "level/level_rules.h"
#include "level/limit_panel.h"
#include "level/star_meter.h"

namespace torvane {

// The limit, the goals and the star meter: a column in landscape and a bar along the top in portrait.
class LeftPanel : public Container {
 public:
  LeftPanel(const LevelRules& rules, const Atlas& atlas);

  // Arranges the blocks for the orientation and returns the room they take at scale 1.
  Vec2 RebuildContLeft();
  // Puts the star meter at the foot of the column, once the column has its scale. A column that has shrunk keeps the
  // meter's top where it stands at full size, so the meter ends a little above the stage's bottom.
  void UpdateTab();
  // Shows nothing of the panel outside that area of the stage, once the panel has its place and scale; or all of it.
  void ShowWithin(const std::optional<Rect>& area);

  LimitPanel& limit() const { return *limit_; }
  StarMeter& meter() const { return *meter_; }
  // The level must have this goal.
  GoalRow& RowOf(GoalKind kind) const;

 private:
  void CreateGoals(const Goals& goals, const Atlas& atlas);
  // Returns where the rows end.
  double AlignGoals(double top);

  Ref<LimitPanel> limit_;
  std::vector<Ref<GoalRow>> rows_;
  Ref<StarMeter> meter_;
};

}  // namespace torvane
