/*
 * Sums up the bot's games per level and writes the sums as CSV. Of counts and pools the records of
 * one level; the other two functions work on its reports.
 */
#include "levels/report.h"

#include <fmt/format.h>

#include "levels/statistics.h"

namespace torvane {

// Needs at least one game and one move, because Quantile takes no empty list.
LevelReport LevelReport::Of(int level, const std::vector<GameRecord>& records) {
  LevelReport report{.level = level, .games = static_cast<int>(records.size())};
  std::vector<int> scores;
  std::vector<double> move_seconds;
  for (const GameRecord& game : records) {
    report.wins += game.won;
    report.three_stars += game.stars == 3;
    scores.push_back(game.score);
    move_seconds.insert(move_seconds.end(), game.move_seconds.begin(), game.move_seconds.end());
  }
  // Of an even number, the upper middle one: the third of four scores.
  report.median_score = Quantile(scores, 0.5);
  report.p99_move_s = Quantile(move_seconds, 0.99);
  return report;
}

// Each level weighs the same, however many games it had. The map must not be empty.
double MeanWinRate(const MapReport& map) {
  double sum = 0;
  for (const LevelReport& level : map) sum += level.WinRate();
  return sum / static_cast<double>(map.size());
}

std::string ToCsv(std::span<const MapReport> maps) {
  std::string csv = "level,games,wins,three_stars,median_score,p99_move_s\n";
  for (const MapReport& map : maps) {
    for (const LevelReport& r : map) {
      csv +=
          fmt::format("{},{},{},{},{},{:.2f}\n", r.level, r.games, r.wins, r.three_stars, r.median_score, r.p99_move_s);
    }
  }
  return csv;
}

}  // namespace torvane
