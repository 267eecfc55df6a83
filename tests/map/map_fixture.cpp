#include "map/map_fixture.h"

namespace torvane {

void MapTest::Launch(int levels_won, const Edit& edit) {
  PresetProgress(levels_won);
  Start();
  EditGameData([&edit](GameData& data) {
    for (MapData& map : data.maps) {
      for (LevelData& level : map.levels) level.wall = false;
    }
    if (edit) edit(data);
  });
}

void MapTest::Enter(int levels_won, const Edit& edit) {
  Launch(levels_won, edit);
  OpenMap();
  Wait();
}

void MapTest::ComeFromWin(int level, const Edit& edit) {
  Preset("next_step", std::to_string(level));
  Launch(level, edit);
  Config::my_so->Write(key::kPlayerX, Config::locs->Level(0, level - 1).qel_map_x);
  Config::my_so->Write(key::kPlayerY, Config::locs->Level(0, level - 1).qel_map_y);
  Config::gifted = Config::rated = false;
  Config::victory_lev = Config::three_stars_win = true;
  Config::finished_lev = level;
  OpenMap();
}

void MapTest::PresetHearts(int hearts, int seconds_ago) {
  Preset("hearts", std::to_string(hearts + 1));
  Preset("hearts_time", std::to_string(clock.now_ms - seconds_ago * std::int64_t{1000}));
}

bool MapTest::Wears(std::string_view tag, std::string_view picture) {
  return Island().Find<Image>(tag)->region() == Island().atlas[picture];
}

std::vector<std::string> MapTest::Records(std::string_view action) {
  std::vector<std::string> records;
  for (const Pocket& pocket : Config::pockets) {
    if (pocket.action == action) records.push_back(pocket.level.value_or("null") + " " + pocket.info);
  }
  return records;
}

}  // namespace torvane
