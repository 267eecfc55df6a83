#include <map>

#include <gtest/gtest.h>

#include "support/shipped_data.h"

namespace torvane {
namespace {

// How well the levels play is for `make levels` to say; this is what can be told without playing them.
TEST(ShippedLevels, HaveBoardsOfTheirOwnAndGatesThatTwoStarsALevelPass) {
  constexpr int kLongestWayWithoutAGate = 20;
  std::map<CellGrid, int> first_use;
  int number = 0;
  int last_gate = 0;
  for (const GameData data = ShippedGameData(); const MapData& map : data.maps) {
    for (const LevelData& level : map.levels) {
      SCOPED_TRACE(testing::Message() << "level " << ++number);
      EXPECT_EQ(first_use.emplace(level.cells, number).first->second, number);
      EXPECT_LE(number - last_gate, kLongestWayWithoutAGate);
      if (!level.wall) continue;
      last_gate = number;
      EXPECT_LE(level.enter_stars, 2 * (number - 1));
      EXPECT_TRUE(level.pay);
    }
  }
}

}  // namespace
}  // namespace torvane
