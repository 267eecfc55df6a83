#pragma once

#include <string_view>

#include "engine/atlas.h"
#include "level/goals.h"

namespace torvane {

// How the goal panel and the windows present one kind of goal.
struct GoalLook {
  std::string_view picture;  // Empty for the collect goals, which show their gem.
  bool common_atlas = false;
  bool collected = false;  // Its items fly to the panel one by one.
  std::string_view start_text;
  std::string_view leave_text;
};

const GoalLook& LookOf(GoalKind kind);
const Region& SignOf(const Goal& goal, const Atlas& level_atlas);

}  // namespace torvane
