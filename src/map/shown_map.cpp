/*
 * Counts levels and stars up to the map that is opened, and publishes the figures in Config.
 * DefineLevelCnt has to come before CountOpenLevels, which numbers the levels by base_cnt and adds
 * its stars to those of the earlier maps.
 */
#include "map/shown_map.h"

#include <string>

#include "shell/config.h"
#include "shell/progress.h"

namespace torvane {
namespace {

constexpr int kMaxStars = 3;

void DefineLevelCnt(ShownMap& shown) {
  shown.base_cnt = shown.data->LevelsBefore(shown.cur_map);
  shown.total_stars = kMaxStars * shown.base_cnt;
  for (int map = 0; map < shown.cur_map; ++map) {
    for (int level = 0; level < shown.data->LevelCount(map); ++level) shown.cur_stars += ProgressOf(map, level).stars;
  }
}

void CountOpenLevels(ShownMap& shown) {
  const std::vector<LevelProgress>& rows = MapProgress(shown.cur_map);
  for (int level = 0; level < shown.map_levs(); ++level) {
    // A closed level is passed over and does not end the loop, so rem_shine ends as the number of
    // the last open one.
    if (!rows[level].open) continue;
    // The record carries the figures as they stand before the gate.
    if (shown.Level(level).wall && level == shown.new_level) {
      Config::CreatePocket(std::to_string(shown.rem_shine), "reachWall", std::to_string(shown.cur_stars));
      Config::checkInternetConnection();
    }
    shown.cur_stars += rows[level].stars;
    // An open level without stars adds nothing: ten earlier levels and two won here give 36.
    if (rows[level].stars > 0) shown.total_stars += kMaxStars;
    shown.rem_shine = shown.NumberOf(level);
  }
}

}  // namespace

ShownMap ShownMap::Survey() {
  AdoptRemMap();
  AdoptNextStep();
  ShownMap shown{.data = Config::locs, .cur_map = Config::cur_map - 1, .furthest = Config::cur_map == Config::rem_map};
  // -1 stands for no pending step.
  if (shown.furthest && Config::next_step != -1) shown.new_level = Config::next_step;
  DefineLevelCnt(shown);
  CountOpenLevels(shown);

  Config::maps_max = shown.data->MapCount() - 1;
  Config::levels_max = shown.data->LevelCount(Config::rem_map - 1) - 1;
  Config::base_cnt = shown.base_cnt;
  Config::rem_shine = shown.rem_shine;
  return shown;
}

}  // namespace torvane
