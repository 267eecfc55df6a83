#pragma once

namespace torvane {

inline constexpr int kLevelsPerMap = 60;
inline constexpr int kOpeningLevels = 10;  // Hardly anyone should lose these.

// The shares of its games that the tuner wants the bot to win, and to win with three stars.
struct Plan {
  double wins;
  double three_stars;
  double allowance =
      1;  // For players weaker than the bot: stretches the limit, or lowers a score goal, by this factor.
};

// For a global level number.
Plan PlanFor(int level);

}  // namespace torvane
