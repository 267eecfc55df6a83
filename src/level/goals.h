#pragma once

#include <optional>
#include <vector>

#include "shell/level_data.h"

namespace torvane {

// In the order of the goal panel.
enum class GoalKind { kScore, kClay, kLock, kStone, kSearch1, kSearch2, kSpecialItem };

struct Goal {
  bool IsMet() const { return cnt >= max; }

  GoalKind kind;
  int max = 0;
  int gem = LevelData::kNoSearch;  // The kind that a collect goal asks for.
  int cnt = 0;                     // Rises to `max` and no further.
};

// The goals that a level's board and conditions give it, and how far each has come.
class Goals {
 public:
  explicit Goals(const LevelData& level);

  const std::vector<Goal>& all() const { return goals_; }
  // Null when the level has no such goal.
  const Goal* Find(GoalKind kind) const;
  // Whether the level has this goal and it is not yet met.
  bool Wants(GoalKind kind) const;
  // The goal that a gem of this kind counts for. When both collect goals ask for it, that is always the first.
  std::optional<GoalKind> CollectorOf(int gem) const;
  bool AreMet() const;

  // Counts one more if the goal is wanted, and says whether it was.
  bool Count(GoalKind kind);

 private:
  // Switches off the goals that the level's conditions do not list, asking LevelData::Applies of each; they never
  // switch one on.
  void ReformTasks(const LevelData& level);

  std::vector<Goal> goals_;
};

}  // namespace torvane
