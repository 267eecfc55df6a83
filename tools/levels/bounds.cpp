/*
 * Checks the bot's results against fixed limits and gathers one line of text for each breach. Each
 * level is judged alone first, then the order of hard and easy levels, then the means of the maps.
 * Breaches collects the lines in that order, and an empty result means that nothing was out of
 * bounds.
 */
#include "levels/bounds.h"

#include <cmath>

#include <fmt/format.h>

#include "levels/plan.h"

namespace torvane {
namespace {

constexpr double kFewestOpeningWins = 0.90;
constexpr double kFewestWins = 0.15;
constexpr double kMostThreeStars = 0.60;
constexpr double kSlowestMoveSeconds = 20;

constexpr double kFirstMapMean = 0.80;
constexpr double kLastMapMean = 0.45;
constexpr double kMeanTolerance = 0.04;

// A level is hard when it is won this much less often than its map's mean, and easy when won at least as often.
constexpr double kHardMargin = 0.15;

class Breaches {
 public:
  void CheckLevel(const LevelReport& report) {
    const bool opening = report.level <= kOpeningLevels;
    if (report.WinRate() < (opening ? kFewestOpeningWins : kFewestWins)) {
      Add("level {} is won in only {} of {} games", report.level, report.wins, report.games);
    }
    // A level that never gives three stars is reported wherever it stands, but the upper limit
    // spares the opening levels, which are meant to be won often.
    if (report.three_stars == 0 || (!opening && report.ThreeStarRate() > kMostThreeStars)) {
      Add("level {} gives three stars in {} of {} games", report.level, report.three_stars, report.games);
    }
    if (report.p99_move_s > kSlowestMoveSeconds) {
      Add("level {} has moves that take {:.1f} s to come to rest", report.level, report.p99_move_s);
    }
  }

  void CheckRhythm(std::span<const MapReport> maps) {
    // Declared outside the loop over maps, so a hard last level also binds the first level of the
    // next map.
    bool after_hard = false;
    for (const MapReport& map : maps) {
      const double mean = MeanWinRate(map);
      for (const LevelReport& report : map) {
        // The check must come before the update, as after_hard still speaks of the previous level
        // here. With a mean of 0.80, a level won at 0.60 is hard, and the next must reach 0.80.
        if (after_hard && report.WinRate() < mean) Add("level {} follows a hard one but is not easy", report.level);
        after_hard = report.WinRate() < mean - kHardMargin;
      }
    }
  }

  // Needs at least one map, because front and back are undefined on an empty span. Equal means
  // count as a breach too: each map must be strictly harder than the last.
  void CheckSlope(std::span<const MapReport> maps) {
    for (std::size_t i = 1; i < maps.size(); ++i) {
      if (MeanWinRate(maps[i]) >= MeanWinRate(maps[i - 1])) Add("map {} is no harder than the one before", i + 1);
    }
    CheckMean("first", MeanWinRate(maps.front()), kFirstMapMean);
    CheckMean("last", MeanWinRate(maps.back()), kLastMapMean);
  }

  std::vector<std::string> lines;

 private:
  void CheckMean(const char* which, double mean, double wanted) {
    // A wanted mean of 0.80 accepts 0.78 but reports 0.85.
    if (std::abs(mean - wanted) > kMeanTolerance) {
      Add("the {} map is won in {:.0f}% of games instead of about {:.0f}%", which, 100 * mean, 100 * wanted);
    }
  }

  template <typename... Args>
  void Add(fmt::format_string<Args...> text, Args&&... args) {
    lines.push_back(fmt::format(text, std::forward<Args>(args)...));
  }
};

}  // namespace

std::vector<std::string> FindBreaches(std::span<const MapReport> maps) {
  Breaches breaches;
  for (const MapReport& map : maps) {
    for (const LevelReport& report : map) breaches.CheckLevel(report);
  }
  breaches.CheckRhythm(maps);
  breaches.CheckSlope(maps);
  return breaches.lines;
}

}  // namespace torvane
