// The bot, as the level check has it play.

#include "levels/play.h"

#include <numeric>

#include <gtest/gtest.h>

#include "support/shipped_data.h"

namespace torvane {
namespace {

constexpr int kGames = 4;

// A player's pace: about two seconds between the board coming to rest and the next swipe.
TEST(Bot, TakesAboutTwoSecondsOverEachMoveOnATimedLevel) {
  const GameData data = ShippedGameData();
  constexpr int kSundial = 17;
  LevelData level = data.Level(0, kSundial - 1);
  ASSERT_TRUE(level.IsTimed());
  level.star_1 = level.star_2 = level.star_3 = 1'000'000'000;  // So that every game runs out of time.
  for (const GameRecord& game : PlayLevel(level, PlaySetup::Of(data, kSundial), 1, kGames)) {
    ASSERT_FALSE(game.won);
    const double moves = static_cast<double>(game.move_seconds.size());
    const double settling = std::accumulate(game.move_seconds.begin(), game.move_seconds.end(), 0.0);
    const double thinking = (level.time_cnt - settling) / moves;
    EXPECT_GT(thinking, 1.5);
    EXPECT_LT(thinking, 2.5 + 2.5 / moves);
  }
}

}  // namespace
}  // namespace torvane
