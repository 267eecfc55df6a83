/*
 * Fits saved progress to game data whose size may have changed since the save. MapProgress
 * lengthens the table on demand, ProgressOf reads without changing it, and the rest pull saved
 * positions inside the data. The data must have at least one map, as std::clamp needs an upper
 * bound no lower than 1.
 */
#include "shell/progress.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr LevelProgress kAddedLevel{.open = false, .stars = 0, .score = 1000};

int ClampMapNumber(int number) { return std::clamp(number, 1, Config::locs->MapCount()); }

}  // namespace

ProgressTable Config::CreateMapSaveOrigin() {
  ProgressTable table;
  for (const MapData& map_data : locs->maps) table.emplace_back(map_data.levels.size());
  table[0][0].open = true;
  return table;
}

std::vector<LevelProgress>& MapProgress(int map) {
  // Lengthening the table can move its rows, so a reference returned earlier must not be kept
  // across a call for a higher map.
  if (std::ssize(Config::map_save) <= map) Config::map_save.resize(map + 1);
  std::vector<LevelProgress>& rows = Config::map_save[map];
  if (rows.empty()) {
    if (std::ssize(Config::map_save_origin) <= map) Config::map_save_origin = Config::CreateMapSaveOrigin();
    if (std::ssize(Config::map_save_origin) > map) rows = Config::map_save_origin[map];
  }
  // With 10 saved rows and 12 levels, rows 10 and 11 are added closed and the saved ones stay as
  // they are.
  if (map < Config::locs->MapCount() && std::ssize(rows) < Config::locs->LevelCount(map)) {
    rows.resize(Config::locs->LevelCount(map), kAddedLevel);
  }
  return rows;
}

LevelProgress ProgressOf(int map, int level) {
  const ProgressTable& table = Config::map_save;
  return map < std::ssize(table) && level < std::ssize(table[map]) ? table[map][level] : LevelProgress{};
}

void AdoptRemMap() { Config::rem_map = ClampMapNumber(Config::my_so->Adopt(key::kRemMap, Config::rem_map)); }

void AdoptNextStep() {
  // rem_map counts from 1, LevelCount's argument from 0. On a map of 15 levels the step ends up
  // between -1 and 14.
  const int last_level = Config::locs->LevelCount(ClampMapNumber(Config::rem_map) - 1) - 1;
  Config::next_step = std::clamp(Config::my_so->Adopt(key::kNextStep, Config::next_step), -1, last_level);
}

void ClampCurrentLevel() {
  Config::cur_map = ClampMapNumber(Config::cur_map);
  Config::cur_lev = std::min(Config::cur_lev, Config::locs->LevelCount(Config::cur_map - 1));
}

}  // namespace torvane
