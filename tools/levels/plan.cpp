#include "levels/plan.h"

#include <algorithm>
#include <array>

namespace torvane {
namespace {

constexpr Plan kOpeningPlan{.wins = 0.99, .three_stars = 0.75, .allowance = 1.4};

// The first map's mean is that of the levels after the opening ones.
constexpr std::array kMapMeans = {0.77, 0.73, 0.66, 0.59, 0.52, 0.44};

// Every fifth level is a hard one, and a breather follows it.
constexpr std::array kRhythm = {0.16, -0.02, 0.07, 0.01, -0.18, 0.15, -0.03, 0.05, 0.01, -0.22};

constexpr double kFewestWins = 0.30;
constexpr double kThreeStarsPerWin = 0.6;
constexpr double kMostThreeStars = 0.42;

}  // namespace

Plan PlanFor(int level) {
  if (level <= kOpeningLevels) return kOpeningPlan;
  const std::size_t index = level - 1;
  const double mean = kMapMeans[std::min(index / kLevelsPerMap, kMapMeans.size() - 1)];
  const double wins = std::max(mean + kRhythm[index % kRhythm.size()], kFewestWins);
  return {.wins = wins, .three_stars = std::min(wins * kThreeStarsPerWin, kMostThreeStars)};
}

}  // namespace torvane
