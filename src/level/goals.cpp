/*
 * Derives a level's goals from its cells and search settings, then keeps count of them. The
 * constructor adds candidates in panel order, and ReformTasks strikes out those whose condition
 * the level does not list. After that no method adds or removes a goal, so references to them stay
 * valid. Count asks Wants first, which keeps a counter from passing its max.
 */
#include "level/goals.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace torvane {
namespace {

int CountCells(const LevelData& level, std::initializer_list<CellCode> codes) {
  std::ptrdiff_t count = 0;
  for (const auto& row : level.cells) {
    // Counts cells and not layers, so a double clay adds one. A code listed twice would be counted
    // twice.
    for (const CellCode code : codes) count += std::ranges::count(row, code);
  }
  return static_cast<int>(count);
}

// The condition that keeps each goal on. Special items have none.
constexpr std::array<std::pair<GoalKind, Condition>, 6> kConditions = {{
    {GoalKind::kScore, Condition::kStar},
    {GoalKind::kClay, Condition::kBrick},
    {GoalKind::kLock, Condition::kLock},
    {GoalKind::kStone, Condition::kBlock},
    {GoalKind::kSearch1, Condition::kSearch1},
    {GoalKind::kSearch2, Condition::kSearch2},
}};

}  // namespace

Goals::Goals(const LevelData& level) {
  using enum CellCode;
  const auto add_cells = [&](GoalKind kind, std::initializer_list<CellCode> codes) {
    if (const int count = CountCells(level, codes); count > 0) goals_.push_back({.kind = kind, .max = count});
  };
  const auto add_gems = [&](GoalKind kind, int gem, int count) {
    if (gem != LevelData::kNoSearch) goals_.push_back({.kind = kind, .max = count, .gem = gem});
  };

  goals_.push_back({.kind = GoalKind::kScore, .max = 1});
  add_cells(GoalKind::kClay, {kClay, kDoubleClay, kTripleClay});
  add_cells(GoalKind::kLock, {kLock, kLockedSpecialItem});
  add_cells(GoalKind::kStone, {kStone});
  add_gems(GoalKind::kSearch1, level.search_1, level.search_1_cnt);
  add_gems(GoalKind::kSearch2, level.search_2, level.search_2_cnt);
  // A locked special item counts here and among the locks, so one cell can serve two goals.
  add_cells(GoalKind::kSpecialItem, {kSpecialItem, kLockedSpecialItem});
  ReformTasks(level);
}

void Goals::ReformTasks(const LevelData& level) {
  for (const auto& [kind, id] : kConditions) {
    if (!level.Applies(id)) std::erase_if(goals_, [kind](const Goal& goal) { return goal.kind == kind; });
  }
}

const Goal* Goals::Find(GoalKind kind) const {
  const auto goal = std::ranges::find(goals_, kind, &Goal::kind);
  return goal == goals_.end() ? nullptr : &*goal;
}

bool Goals::Wants(GoalKind kind) const {
  const Goal* goal = Find(kind);
  return goal && !goal->IsMet();
}

std::optional<GoalKind> Goals::CollectorOf(int gem) const {
  const auto goal = std::ranges::find(goals_, gem, &Goal::gem);
  // kNoSearch is also the gem of goals that collect nothing, so the search would match one of
  // those if this test did not turn it away.
  if (gem == LevelData::kNoSearch || goal == goals_.end()) return std::nullopt;
  return goal->kind;
}

// Also true when no goals are left.
bool Goals::AreMet() const { return std::ranges::all_of(goals_, &Goal::IsMet); }

bool Goals::Count(GoalKind kind) {
  if (!Wants(kind)) return false;
  ++std::ranges::find(goals_, kind, &Goal::kind)->cnt;
  return true;
}

}  // namespace torvane
