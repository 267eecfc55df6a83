#pragma once

#include <span>
#include <string>
#include <vector>

#include "levels/play.h"

namespace torvane {

// The bot's games of one level, summed up.
struct LevelReport {
  static LevelReport Of(int level, const std::vector<GameRecord>& records);

  double WinRate() const { return static_cast<double>(wins) / games; }
  double ThreeStarRate() const { return static_cast<double>(three_stars) / games; }

  int level = 0;  // The global number.
  int games = 0;
  int wins = 0;
  int three_stars = 0;
  int median_score = 0;
  double p99_move_s = 0;  // 99 moves in 100 came to rest within this time.
};

// The reports of one map's levels, in order.
using MapReport = std::vector<LevelReport>;

double MeanWinRate(const MapReport& map);

std::string ToCsv(std::span<const MapReport> maps);

}  // namespace torvane
