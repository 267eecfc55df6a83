#include "soak/world/invariants.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "shell/config.h"
#include "support/rig.h"

namespace torvane {
namespace {

struct Place {
  int map;
  int level;
};

// The shipped maps of 60 levels, or a download that cuts each of them short.
void UseMapsOf(const GameData& shipped, int levels) {
  auto data = std::make_shared<GameData>(shipped);
  for (MapData& map : data->maps) map.levels.resize(levels);
  Config::locs = std::move(data);
}

constexpr Place kOpenedOnTrust{2, 0};

LevelProgress& Row(Place place) { return Config::map_save.at(place.map).at(place.level); }

// A level is won and the first of the third map is opened on the server's word with one star. By the next check the
// game data may have changed, and that level is closed again, as a recall does beyond its frontier.
TEST(Invariants, HoldOpenOnlyWhatFollowsAWinInTheGameData) {
  struct Case {
    const char* name;
    int levels_first;
    int levels_second;
    Place won;
    bool win_lost;
    const char* complaint;  // Empty for none.
  };
  Rig rig;
  rig.Start();
  const std::shared_ptr<const GameData> shipped = Config::locs;
  for (const Case& test : {
           Case{"a win on a row past the data's end", 33, 33, {1, 59}, false, ""},
           Case{"a win on the last row that the data holds",
                33,
                33,
                {1, 32},
                false,
                "level 1 of map 3 had 0 stars and now has 0; open was true and is false"},
           Case{"the maps grown between the checks", 33, 60, {1, 32}, false, ""},
           Case{"the win itself lost as the maps grow",
                33,
                60,
                {1, 32},
                true,
                "level 33 of map 2 had 3 stars and now has 0; open was true and is false"},
       }) {
    SCOPED_TRACE(test.name);
    UseMapsOf(*shipped, test.levels_first);
    Config::map_save = ProgressTable(shipped->MapCount(), std::vector<LevelProgress>(60));
    Row({0, 0}).open = true;
    Row(test.won) = {.open = true, .stars = 3, .score = 5000};
    Row(kOpenedOnTrust) = {.open = true, .stars = 1, .score = 0};
    Invariants invariants;
    invariants.CheckState();

    UseMapsOf(*shipped, test.levels_second);
    Row(kOpenedOnTrust) = {};
    if (test.win_lost) Row(test.won) = {};
    std::string complaint;
    try {
      invariants.CheckState();
    } catch (const std::runtime_error& error) {
      complaint = error.what();
    }
    EXPECT_EQ(complaint, test.complaint);
  }
}

}  // namespace
}  // namespace torvane
