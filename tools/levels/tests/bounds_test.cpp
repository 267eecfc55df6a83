// What makes `make levels` fail, on made-up results.

#include "levels/bounds.h"

#include <cctype>
#include <functional>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/plan.h"

namespace torvane {
namespace {

// With a hundred games, the wins of a level read as its percentage.
constexpr int kGames = 100;
constexpr int kMaps = 6;

// Six maps won in 80% of games down to 45%, the opening levels in 95%, without hard levels, in three stars a third
// of the time and with no slow moves.
std::vector<MapReport> WithinBounds() {
  std::vector<MapReport> maps(kMaps);
  for (int map = 0; map < kMaps; ++map) {
    for (int index = 0; index < kLevelsPerMap; ++index) {
      const int number = map * kLevelsPerMap + index + 1;
      // From the second map on this gives 73, 66, 59, 52 and 45. The first map has 77 after its
      // opening levels because those raise its mean: (10 * 95 + 50 * 77) / 60 = 80.
      const int wins = number <= kOpeningLevels ? 95 : map == 0 ? 77 : 80 - 7 * map;
      maps[map].push_back({.level = number, .games = kGames, .wins = wins, .three_stars = 30, .p99_move_s = 6});
    }
  }
  return maps;
}

// Takes the global number, which counts from 1: level 150 is maps[2][29].
LevelReport& Level(std::vector<MapReport>& maps, int number) {
  return maps[(number - 1) / kLevelsPerMap][(number - 1) % kLevelsPerMap];
}

// Past the opening levels.
void WinMap(std::vector<MapReport>& maps, int map, int wins) {
  // The map counts from 1 here, unlike in WithinBounds.
  for (LevelReport& level : maps[map - 1]) {
    if (level.level > kOpeningLevels) level.wins = wins;
  }
}

struct Case {
  const char* name;
  std::function<void(std::vector<MapReport>&)> change;
  const char* breach;  // Null when the change keeps the levels within bounds.
};

// Each change may cause one breach at most, so its numbers must stay clear of the other bounds.
// The last map at 51 is still harder than the fifth at 52, so only its own target is missed. The
// first map at 70 comes to (10 * 95 + 50 * 70) / 60, about 74.
const Case kCases[] = {
    {"within bounds", [](auto&) {}, nullptr},
    {"an opening level lost too often", [](auto& maps) { Level(maps, 10).wins = 89; },
     "level 10 is won in only 89 of 100 games"},
    {"an opening level just won enough", [](auto& maps) { Level(maps, 10).wins = 90; }, nullptr},
    {"a later level nearly never won", [](auto& maps) { Level(maps, 200).wins = 14; },
     "level 200 is won in only 14 of 100 games"},
    {"a level without three stars", [](auto& maps) { Level(maps, 100).three_stars = 0; },
     "level 100 gives three stars in 0 of 100 games"},
    {"three stars too often after the opening", [](auto& maps) { Level(maps, 11).three_stars = 61; },
     "level 11 gives three stars in 61 of 100 games"},
    {"three stars often in the opening", [](auto& maps) { Level(maps, 10).three_stars = 90; }, nullptr},
    {"a slow move", [](auto& maps) { Level(maps, 300).p99_move_s = 20.5; },
     "level 300 has moves that take 20.5 s to come to rest"},
    {"moves just quick enough", [](auto& maps) { Level(maps, 300).p99_move_s = 20; }, nullptr},
    {"a map as easy as the one before", [](auto& maps) { WinMap(maps, 3, 73); },
     "map 3 is no harder than the one before"},
    {"a first map too hard", [](auto& maps) { WinMap(maps, 1, 70); },
     "the first map is won in 74% of games instead of about 80%"},
    {"a last map too easy", [](auto& maps) { WinMap(maps, 6, 51); },
     "the last map is won in 51% of games instead of about 45%"},
    {"a hard level followed by one under the mean",
     [](auto& maps) {
       // Level 150 lies on the third map, whose mean is about 66: 45 is far below it, and 62 for
       // the next level is still under it, where the 70 of the following case is above.
       Level(maps, 150).wins = 45;
       Level(maps, 151).wins = 62;
     },
     "level 151 follows a hard one but is not easy"},
    {"a hard level followed by an easy one",
     [](auto& maps) {
       Level(maps, 150).wins = 45;
       Level(maps, 151).wins = 70;
     },
     nullptr},
};

// GoogleTest finds this by its name and prints the case's name with a failure instead of the raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BoundsTest : public testing::TestWithParam<Case> {};

TEST_P(BoundsTest, NameEachBreachAndNothingElse) {
  std::vector<MapReport> maps = WithinBounds();
  GetParam().change(maps);
  const std::vector<std::string> breaches = FindBreaches(maps);
  if (GetParam().breach) {
    // Matches the whole list, so a second breach fails the test too.
    EXPECT_THAT(breaches, testing::ElementsAre(GetParam().breach));
  } else {
    EXPECT_THAT(breaches, testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Results, BoundsTest, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest wants letters, digits and underscores here, so "a slow move" becomes "a_slow_move".
  // Names must still differ after that. The cast matters because isalnum is undefined for negative
  // values.
  for (char& letter : name) letter = std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
  return name;
});

}  // namespace
}  // namespace torvane
