/*
 * Brings a simulated game to the map screen and reads its state back for the map tests. Launch
 * presets the progress, starts the game and then edits the loaded data; the caller's edit runs
 * last, so it can put back a wall that Launch has just cleared. Enter and ComeFromWin build on
 * Launch, so their edits follow the same order.
 */
#include "map/map_fixture.h"

#include <algorithm>
#include <cmath>

#include "support/screenshot.h"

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
  // Level() counts from zero, so level 1 reads index 0 and the marker starts on the level just
  // won. The place is looked up after Launch, so it includes the caller's edit.
  Config::my_so->Write(key::kPlayerX, Config::locs->Level(0, level - 1).qel_map_x);
  Config::my_so->Write(key::kPlayerY, Config::locs->Level(0, level - 1).qel_map_y);
  Config::gifted = Config::rated = false;
  Config::victory_lev = Config::three_stars_win = true;
  Config::finished_lev = level;
  OpenMap();
}

void MapTest::PresetHearts(int hearts, int seconds_ago) {
  // The saved count is one above the real one: no hearts are stored as "1".
  Preset("hearts", std::to_string(hearts + 1));
  Preset("hearts_time", std::to_string(clock.now_ms - seconds_ago * std::int64_t{1000}));
}

void MapTest::ServeBanner() {
  http.Serve("data_version.xml",
             R"(<data><advert_cont><advert title="http://ads.test/banner.png"/></advert_cont></data>)");
  http.Serve("banner.png", Png(165, 150));
}

void MapTest::BringToMiddle(const DisplayObject& tag) {
  constexpr double kStep = 10;  // Short enough that no flick follows.
  constexpr Vec2 kSlack{0, 8};  // The finger passes the drag's threshold before the map moves with it.
  const Vec2 middle = stage().size / 2;
  for (int drag = 0; drag < 40; ++drag) {
    const Vec2 gap = middle - tag.StageBounds().Center();
    const Vec2 way{std::clamp(gap.x, -middle.x / 2, middle.x / 2), std::clamp(gap.y, -middle.y / 2, middle.y / 2)};
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(way.x), std::abs(way.y)) / kStep));
    if (steps == 0) return;
    const Vec2 before = Island().Position();
    const Vec2 from = middle - way / 2 + kSlack;
    // The press lies 16 units above the first move, past the threshold of 15, so that move starts
    // the drag and the map then follows the whole way.
    Press(from - kSlack * 2);
    for (int step = 0; step <= steps; ++step) Move(from + way * step / steps);
    Release(from + way);
    // A drag that leaves the map where it was means that an edge holds it.
    if (Island().Position() == before) return;
  }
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
