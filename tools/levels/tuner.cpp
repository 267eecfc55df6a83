#include "levels/tuner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "levels/play.h"
#include "levels/statistics.h"

namespace torvane {
namespace {

// Far above the seeds of the report.
constexpr std::uint64_t kLimitSeeds = 1'000'000'000;
constexpr std::uint64_t kMarkSeeds = 2'000'000'000;

constexpr int kMostMoves = 99;
constexpr int kMostSeconds = 600;
constexpr int kSecondsStep = 5;
constexpr int kMarkStep = 50;

// Where the score is no goal, the first star is set well under the poorest wins.
constexpr double kPoorWins = 0.01;
constexpr double kSafetyMargin = 0.8;

int& LimitOf(LevelData& level) { return level.IsTimed() ? level.time_cnt : level.moves_cnt; }

int RoundMark(double score) { return std::max(static_cast<int>(std::lround(score / kMarkStep)), 1) * kMarkStep; }

// With marks this low, a game ends as soon as its other goals are met.
void LowerMarks(LevelData& level) { level.star_1 = level.star_2 = level.star_3 = 1; }

// The limit within which the share of games that meet the goals is nearest to `share`.
int FindLimit(LevelData level, const PlaySetup& setup, double share, int games) {
  const int most = level.IsTimed() ? kMostSeconds : kMostMoves;
  const int step = level.IsTimed() ? kSecondsStep : 1;
  LimitOf(level) = most;
  LowerMarks(level);
  level.finalize = false;
  const std::vector<GameRecord> records = PlayLevel(level, setup, kLimitSeeds, games);

  const auto surplus = [&](int limit) {
    const auto in_time = [limit](const GameRecord& game) { return game.won && game.limit_needed <= limit; };
    return static_cast<double>(std::ranges::count_if(records, in_time)) / games - share;
  };
  for (int limit = step; limit <= most; limit += step) {
    if (surplus(limit) >= 0) return limit > step && surplus(limit) > -surplus(limit - step) ? limit - step : limit;
  }
  throw std::runtime_error("the bot meets the goals too seldom under any limit");
}

void SetMarks(LevelData& level, const PlaySetup& setup, Plan plan, int games) {
  LowerMarks(level);
  level.star_3 = std::numeric_limits<int>::max();
  std::vector<GameRecord> wins = PlayLevel(level, setup, kMarkSeeds, games);
  std::erase_if(wins, [](const GameRecord& game) { return !game.won; });
  if (wins.empty()) throw std::runtime_error("the bot never wins");

  // The score that `share` of all the games reach or pass.
  const auto reached_by = [&](double share, int GameRecord::*score) {
    std::vector<int> scores;
    for (const GameRecord& game : wins) scores.push_back(game.*score);
    return Quantile(scores, 1 - share * games / static_cast<double>(wins.size()));
  };

  const double nearly_all_wins = (1 - kPoorWins) * static_cast<double>(wins.size()) / games;
  const double first_star = level.Applies(Condition::kStar)
                                ? reached_by(plan.wins, &GameRecord::score_before_bonus)
                                : kSafetyMargin * reached_by(nearly_all_wins, &GameRecord::score_before_bonus);
  level.star_1 = RoundMark(first_star / plan.allowance);
  level.star_3 = std::max(RoundMark(reached_by(plan.three_stars, &GameRecord::score)), level.star_1 + 2 * kMarkStep);
  level.star_2 = RoundMark((level.star_1 + level.star_3) / 2.0);
}

}  // namespace

LevelData Tune(LevelData level, const PlaySetup& setup, Plan plan, int games) {
  if (!level.Applies(Condition::kStar)) {
    LimitOf(level) = static_cast<int>(FindLimit(level, setup, plan.wins, games) * plan.allowance);
  }
  SetMarks(level, setup, plan, games);
  return level;
}

}  // namespace torvane
