/*
 * Keeps the score, the goals and the count of flying items in step, and draws the verdict from
 * them.
 */
#include "level/level_rules.h"

namespace torvane {

bool LevelRules::AddScore(int points) {
  if (!score.Add(points)) return false;
  goals.Count(GoalKind::kScore);
  return true;
}

bool LevelRules::LaunchItem(GoalKind kind) {
  if (!goals.Wants(kind)) return false;
  ++fly_items_;
  return true;
}

bool LevelRules::LandItem(GoalKind kind) {
  // Falls even if the goal no longer counts the item; otherwise Decide would stay undecided for
  // good.
  --fly_items_;
  return goals.Count(kind);
}

bool LevelRules::CheckVictory(bool quit) const {
  return goals.AreMet() && score.stars() >= (quit || limit.IsUsedUp() ? 1 : kMaxStars);
}

Outcome LevelRules::Decide() const {
  if (HasItemsInFlight()) return Outcome::kUndecided;
  if (CheckVictory()) return Outcome::kWon;
  return limit.IsUsedUp() ? Outcome::kFailed : Outcome::kPlayOn;
}

}  // namespace torvane
