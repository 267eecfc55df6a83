#pragma once

#include "level/goals.h"
#include "level/limit.h"
#include "level/score.h"

namespace torvane {

enum class Outcome { kUndecided, kPlayOn, kWon, kFailed };

// How a level is won and lost. It shows nothing and uses no global state, so a bot can play by it as well.
class LevelRules {
 public:
  // A collected gem or special item counts only when it has flown to its goal, which takes up to a second more.
  static constexpr double kMinFlightSeconds = 1;

  explicit LevelRules(const LevelData& level) : goals(level), score(level), limit(level) {}

  // Says whether the points earned a star. The first star meets the score goal.
  bool AddScore(int points);

  // An item sets off for a goal, if that still wants any; each that does must land. Landing says whether it counted.
  [[nodiscard]] bool LaunchItem(GoalKind kind);
  bool LandItem(GoalKind kind);
  bool HasItemsInFlight() const { return fly_items_ > 0; }

  // The goals must be met. With moves or time left it also takes the third star; otherwise, or to `quit`, the first.
  bool CheckVictory(bool quit = false) const;
  // The decision on a board that has come to rest. It waits for the items in flight.
  Outcome Decide() const;

  Goals goals;
  Score score;
  Limit limit;

 private:
  int fly_items_ = 0;
};

}  // namespace torvane
