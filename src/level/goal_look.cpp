/*
 * Keeps the fixed table of how each kind of goal is presented, and picks the picture for a given
 * goal. SignOf starts from the look that LookOf returns, then chooses between the common atlas,
 * the level's atlas and the goal's gem.
 */
#include "level/goal_look.h"

#include <array>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr GoalLook kCollect{.collected = true, .start_text = "collect_item_start", .leave_text = "collect_item_start"};

// Indexed by GoalKind.
constexpr std::array<GoalLook, 7> kLooks = {{
    {.picture = "get_score", .common_atlas = true, .start_text = "get_score_start", .leave_text = "get_score"},
    {.picture = "no_bricks",
     .common_atlas = true,
     .start_text = "destroy_bricks_start",
     .leave_text = "destroy_bricks"},
    {.picture = "no_locks", .common_atlas = true, .start_text = "destroy_locks_start", .leave_text = "destroy_locks"},
    {.picture = "block", .start_text = "destroy_blocks_start", .leave_text = "destroy_blocks"},
    kCollect,
    kCollect,
    {.picture = "spec_icon", .collected = true, .start_text = kCollect.start_text, .leave_text = kCollect.leave_text},
}};

}  // namespace

// The kind's value is the index, so the table must follow the order of GoalKind exactly.
const GoalLook& LookOf(GoalKind kind) { return kLooks[static_cast<std::size_t>(kind)]; }

const Region& SignOf(const Goal& goal, const Atlas& level_atlas) {
  const GoalLook& look = LookOf(goal.kind);
  // Goals adds a collect goal only when it has a gem, so the index here is not kNoSearch.
  if (look.picture.empty()) return level_atlas[Config::cells[goal.gem]];
  return (look.common_atlas ? Config::atlas : level_atlas)[look.picture];
}

}  // namespace torvane
