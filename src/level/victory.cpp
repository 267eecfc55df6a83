/*
 * Records a won level in the progress and the store, then opens what follows it. The level's own
 * row is written first, then the next level or map, then the counters and the reports. Settings go
 * through Config and my_so together, and one flush at the end covers them.
 */
#include "level/victory.h"

#include <algorithm>

#include "level/score.h"
#include "shell/config.h"
#include "shell/progress.h"

namespace torvane {
namespace {

constexpr int kMaxGameCount = 4;

// Sets the value in memory and in the store together, so the two can't drift apart.
void Save(SaveKey<int> key, int& member, int value) {
  member = value;
  Config::my_so->Write(key, value);
}

void SaveResult(const LevelPlace& place, const Score& score) {
  // A download may have taken this very level away.
  std::vector<LevelProgress>& rows = MapProgress(place.cur_map);
  // Makes cur_loc a valid index: level 7 in a map with 5 rows grows it to 8.
  if (std::ssize(rows) <= place.cur_loc) rows.resize(place.cur_loc + 1);
  LevelProgress& row = rows[place.cur_loc];
  // A recall that landed during play may have closed the level again; a level won is open.
  row.open = true;
  // A replay can't lower the stars: 2 after an earlier 3 leaves 3.
  row.stars = std::max(row.stars, score.stars());
  row.score = score.points();
}

// rem_map counts the open maps, so its old value is the index of the map to open: with 2 open,
// index 2 opens and rem_map becomes 3.
void OpenNextMap() {
  const int map = Config::rem_map;
  Save(key::kRemMap, Config::rem_map, map + 1);
  Config::cur_map = Config::rem_map;
  const LevelData& first = Config::locs->Level(map, 0);
  Config::my_so->Write(key::kPlayerX, first.qel_map_x);
  Config::my_so->Write(key::kPlayerY, first.qel_map_y);
  Save(key::kNextStep, Config::next_step, -1);
  MapProgress(map).front().open = true;
}

void OpenWayOn(const LevelPlace& place) {
  const GameData& data = *Config::locs;
  if (place.cur_map >= data.MapCount()) return;
  if (const int next = place.cur_loc + 1; next < data.LevelCount(place.cur_map)) {
    // The exchange returns the old state, so next_step is set only when the level was still
    // closed; replaying an old level leaves it alone.
    if (!std::exchange(MapProgress(place.cur_map)[next].open, true)) Save(key::kNextStep, Config::next_step, next);
  } else if (Config::rem_map - 1 == place.cur_map && Config::rem_map < data.MapCount()) {
    OpenNextMap();
  }
}

void GoVideo() {
  if (Config::game_cnt < kMaxGameCount) Save(key::kGameCnt, Config::game_cnt, Config::game_cnt + 1);
}

}  // namespace

void SaveVictory(const LevelPlace& place, const Score& score) {
  SaveResult(place, score);
  OpenWayOn(place);
  GoVideo();
  if (Config::cur_result < place.number) Save(key::kCurResult, Config::cur_result, place.number);
  Config::CreatePocket(std::to_string(place.number), "winLevel", std::to_string(score.points()));
  Config::checkInternetConnection();
  Config::SendFbLevel(place.number, score.points());
  Save(key::kLooseCnt, Config::loose_cnt, 0);
  Config::my_so->Flush();
}

}  // namespace torvane
