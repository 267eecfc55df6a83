/*
 * Holds the limit, the goal rows and the star meter and arranges them for either orientation.
 * RebuildContLeft works at scale 1 and reports the room needed; in landscape the meter is placed
 * later by UpdateTab, because its position depends on the panel's final scale.
 */
#include "level/left_panel.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr std::size_t kTabs = 3;
constexpr Vec2 kBlock = StarMeter::kSize;
constexpr double kLimitHeight = 130;
constexpr double kBlockStep = kBlock.x + 10;

}  // namespace

LeftPanel::LeftPanel(const LevelRules& rules, const Atlas& atlas) : limit_(Add<LimitPanel>(rules.limit, atlas)) {
  touchable = false;
  CreateGoals(rules.goals, atlas);
  meter_ = Add<StarMeter>(rules.score, atlas);
}

Vec2 LeftPanel::RebuildContLeft() {
  meter_->AlignUI();
  if (Config::IsPortrait()) {
    meter_->MoveTo({kBlockStep, 0});
    limit_->MoveTo({2 * kBlockStep, 0});
    return {2 * kBlockStep + kBlock.x, std::max(AlignGoals(0), kBlock.y)};
  }
  limit_->MoveTo({0, 0});
  AlignGoals(kLimitHeight);
  return {kBlock.x, kStageHeight};
}

// At a scale of 0.5 the y is doubled, which the scale then undoes on the stage.
void LeftPanel::UpdateTab() { meter_->MoveTo({0, (kStageHeight - kBlock.y) / scale_y}); }

void LeftPanel::ShowWithin(const std::optional<Rect>& area) {
  // The clip is held in the panel's own coordinates, so a later move or scale calls for it to be
  // set again.
  clip_rect = area ? std::optional(ToParent().Inverse().Enclose(*area)) : std::nullopt;
}

GoalRow& LeftPanel::RowOf(GoalKind kind) const {
  return **std::ranges::find(rows_, kind, [](const auto& row) { return row->goal.kind; });
}

void LeftPanel::CreateGoals(const Goals& goals, const Atlas& atlas) {
  // The size is read before the row is added, so rows 0, 1 and 2 get a tab.
  for (const Goal& goal : goals.all()) rows_.push_back(Add<GoalRow>(goal, atlas, rows_.size() < kTabs));
}

double LeftPanel::AlignGoals(double top) {
  for (const auto& row : rows_) {
    row->y = top;
    top += GoalRow::kHeight;
  }
  return top;
}

}  // namespace torvane
