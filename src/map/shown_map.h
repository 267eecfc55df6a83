#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "shell/game_data.h"

namespace torvane {

// The map of one visit, and how far the player had come when it began. Level indices count from 0 within the map.
struct ShownMap {
  // Takes stock of Config::cur_map, completes its progress rows and publishes the figures that the level needs.
  static ShownMap Survey();

  const MapData& loc() const { return data->maps[cur_map]; }
  const LevelData& Level(int index) const { return loc().levels[index]; }
  int map_levs() const { return data->LevelCount(cur_map); }
  Vec2 PlaceOf(int index) const { return {Level(index).qel_map_x, Level(index).qel_map_y}; }
  int NumberOf(int index) const { return base_cnt + index + 1; }

  std::shared_ptr<const GameData> data;
  int cur_map = 0;                 // From 0.
  bool furthest = false;           // No later map has been reached.
  std::optional<int> new_level{};  // Just opened: the marker has yet to walk there.
  int base_cnt = 0;                // Levels on the earlier maps.
  int cur_stars = 0;               // Won on this map and the earlier ones,
  int total_stars = 0;             // out of three for each earlier level and each one won here.
  int rem_shine = 0;               // Number of the last open level; 0 when there is none.
};

}  // namespace torvane
