/*
 * Checks what the data of the shipped levels can show without play: distinct boards, spacing of
 * gates, room on the panels, the mix of goals, and tutorials. GoalsOf turns a level into a set of
 * labels, which RowsOf and the later tests count or look up, so a label changed there must change
 * in those places too. ForEachLevel numbers the levels from 1 straight through all maps, and the
 * tests use that numbering throughout.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "shell/game_data_parser.h"
#include "support/shipped_data.h"

namespace torvane {
namespace {

// Bounds both the rows of goals and the number of boosters that a level offers.
constexpr int kPanelRows = 3;

// True if at least one cell holds one of the codes.
bool Has(const LevelData& level, std::initializer_list<CellCode> codes) {
  return std::ranges::any_of(level.cells, [&](const auto& row) {
    return std::ranges::any_of(row, [&](CellCode cell) { return std::ranges::count(codes, cell) > 0; });
  });
}

// Adds two truth values, so the result is 0, 1 or 2. A search counts when it is set and its
// condition applies too.
int CollectGoals(const LevelData& level) {
  return (level.search_1 != LevelData::kNoSearch && level.Applies(Condition::kSearch1)) +
         (level.search_2 != LevelData::kNoSearch && level.Applies(Condition::kSearch2));
}

// The rows of the goal panel, by what they ask for.
std::set<std::string> GoalsOf(const LevelData& level) {
  std::set<std::string> goals;
  if (level.Applies(Condition::kStar)) goals.insert("score");
  if (Has(level, {CellCode::kClay, CellCode::kDoubleClay, CellCode::kTripleClay}) && level.Applies(Condition::kBrick)) {
    // One double clay cell is enough for the second label; a board with just triple clay is filed
    // under plain "clay". Either way the level gets one label for clay.
    goals.insert(Has(level, {CellCode::kDoubleClay}) ? "clay of two layers" : "clay");
  }
  // A locked special item counts as a lock here and also gets its own label below, so one such
  // cell can yield two goals.
  if (Has(level, {CellCode::kLock, CellCode::kLockedSpecialItem}) && level.Applies(Condition::kLock)) {
    goals.insert("locks");
  }
  if (Has(level, {CellCode::kStone}) && level.Applies(Condition::kBlock)) goals.insert("stones");
  if (CollectGoals(level) > 0) goals.insert(CollectGoals(level) == 1 ? "one colour" : "two colours");
  if (Has(level, {CellCode::kSpecialItem})) goals.insert("special items");
  if (Has(level, {CellCode::kLockedSpecialItem})) goals.insert("locked special items");
  return goals;
}

// Labels and rows differ in two cases: two colours are one label but take two rows, while special
// items and locked ones are two labels that share a row. Stones with two colours make 2 + 1 = 3
// rows, which just fits.
int RowsOf(const LevelData& level) {
  const std::set<std::string> goals = GoalsOf(level);
  return static_cast<int>(goals.size()) + (CollectGoals(level) == 2) -
         (goals.contains("special items") && goals.contains("locked special items"));
}

class ShippedLevels : public testing::Test {
 protected:
  void ForEachLevel(const std::function<void(int number, const LevelData&)>& check) const {
    int number = 0;
    for (const MapData& map : data_.maps) {
      for (const LevelData& level : map.levels) {
        // The number goes up inside this message, so the check below gets 1 for the first level.
        // The trace adds the level to each failure reported from within the check.
        SCOPED_TRACE(testing::Message() << "level " << ++number);
        check(number, level);
      }
    }
  }

  const GameData data_ = ShippedGameData();
};

// Stands outside the fixture, whose member would parse the data before the test body runs; here a
// DataError is caught and its message shown.
TEST(ShippedData, PassesTheGamesOwnCheck) {
  try {
    EXPECT_EQ(ShippedGameData().maps.size(), 6);
  } catch (const DataError& error) {
    FAIL() << error.what();
  }
}

// How well the levels play is for `make levels` to say; this is what can be told without playing them.
TEST_F(ShippedLevels, HaveBoardsOfTheirOwnAndGatesThatTwoStarsALevelPass) {
  constexpr int kShortestWayBetweenGates = 15;
  constexpr int kLongestWayWithoutAGate = 20;
  std::map<CellGrid, int> first_use;
  int last_gate = 0;
  ForEachLevel([&](int number, const LevelData& level) {
    // For a board seen before, emplace keeps the old entry, so if level 40 repeated level 12 this
    // would compare 12 with 40 and fail.
    EXPECT_EQ(first_use.emplace(level.cells, number).first->second, number);
    // Measured before last_gate moves, so it covers the gated level itself and also the levels
    // after the last gate. With the lower bound below, the first gate must lie on levels 15 to 20.
    EXPECT_LE(number - last_gate, kLongestWayWithoutAGate);
    if (!level.wall) return;
    EXPECT_GE(number - last_gate, kShortestWayBetweenGates);
    last_gate = number;
    // Counts two stars for each earlier level: a gate on level 16 may ask for 30 at most.
    EXPECT_LE(level.enter_stars, 2 * (number - 1));
    EXPECT_TRUE(level.pay);
    EXPECT_GT(level.wall_coin_cost, 0);
  });
}

TEST_F(ShippedLevels, FitTheirPanelsAndOfferOnlyBoostersThatWork) {
  ForEachLevel([](int, const LevelData& level) {
    EXPECT_LE(RowsOf(level), kPanelRows);
    EXPECT_LE(level.buffs.size(), kPanelRows);
    // Extra moves are of no use against a clock, nor extra time where moves are counted, so the
    // one that does not suit the level must be absent.
    EXPECT_FALSE(std::ranges::count(level.buffs, level.IsTimed() ? BoosterId::kPlusMove : BoosterId::kPlusTime));
    EXPECT_LT(level.star_1, level.star_2);
    EXPECT_LT(level.star_2, level.star_3);
  });
}

TEST_F(ShippedLevels, MixEveryGoalAndMostlyCountMovesAndEndInTheSuperBonus) {
  std::map<std::string, int> alone;
  std::map<std::string, int> mixed;
  int timed = 0;
  int with_super_bonus = 0;
  ForEachLevel([&](int, const LevelData& level) {
    const std::set<std::string> goals = GoalsOf(level);
    // Picks the map first and then raises the count in it: a level's sole goal goes to `alone`,
    // and goals that share a level go to `mixed`.
    for (const std::string& goal : goals) ++(goals.size() == 1 ? alone : mixed)[goal];
    timed += level.IsTimed();
    with_super_bonus += level.finalize;
  });
  for (const char* goal : {"score", "clay", "clay of two layers", "locks", "stones", "one colour", "two colours",
                           "special items", "locked special items"}) {
    // Indexing adds a zero for a goal never met, so a missing goal fails here with its name.
    EXPECT_GT(mixed[goal], 0) << goal << " never shares a level with another goal";
  }
  EXPECT_GT(alone["score"], 0);
  const int levels = static_cast<int>(data_.LevelsBefore(data_.MapCount()));
  // With 360 levels this allows 41 to 62 timed ones.
  EXPECT_NEAR(static_cast<double>(timed) / levels, 1.0 / 7, 0.03);
  EXPECT_GT(with_super_bonus, levels / 2);
}

// Each thing to learn is taught where it first comes, and each of the first boosters where it unlocks.
TEST_F(ShippedLevels, TeachEachGoalObstacleAndTheClockWhereItFirstComes) {
  std::map<std::string, int> first_seen;
  ForEachLevel([&](int number, const LevelData& level) {
    // emplace ignores a goal already entered, so the lowest number stays.
    for (const std::string& goal : GoalsOf(level)) first_seen.emplace(goal, number);
    if (level.IsTimed()) first_seen.emplace("the clock", number);
  });
  const auto taught = [&](int number) {
    for (int map = 0; map < data_.MapCount(); ++map) {
      // Turns the running number into an index within a map. If the first map had 60 levels, level
      // 61 would give 60 there, which is out of range, and then 0 on the second map. The index
      // cannot be negative, since an earlier map would have claimed the level.
      const int index = number - 1 - data_.LevelsBefore(map);
      if (index < data_.LevelCount(map)) return data_.FindTutorial(map, index) != nullptr;
    }
    return false;
  };
  for (const auto& [what, number] : first_seen) {
    // Score is the one goal that needs no tutorial.
    if (what == "score") continue;
    EXPECT_TRUE(taught(number)) << what << " comes on level " << number << " untaught";
  }

  std::set<BoosterId> boosters_taught;
  for (const TutorialData& script : data_.tutorials) {
    // `lev` counts from 0 within its map, hence the 1 added to reach the running number.
    const int number = data_.LevelsBefore(script.map) + script.lev + 1;
    for (const TutorStep& step : script.steps) {
      for (const BoosterId booster : step.boosters) {
        // A booster with an unlock of 9 has to be taught on level 10.
        EXPECT_EQ(number, data_.Booster(booster).unlock + 1) << ToText(booster);
        boosters_taught.insert(booster);
      }
    }
  }
  // The loop above sees just the boosters that some script mentions; this one catches a booster
  // that none does.
  for (const BoosterId booster : {BoosterId::kOneCell, BoosterId::kSwitch, BoosterId::kCross, BoosterId::kSmallBoom,
                                  BoosterId::kChaser, BoosterId::kBigBoom}) {
    EXPECT_TRUE(boosters_taught.contains(booster)) << ToText(booster);
  }
}

}  // namespace
}  // namespace torvane
