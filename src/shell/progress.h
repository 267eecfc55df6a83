#pragma once

#include <vector>

#include "shell/save_keys.h"

namespace torvane {

// A download can change the number of maps and levels under a saved game. Rows are then added as they are needed and
// never removed, and saved indices are brought within the data. Indices count from 0.

// The rows of a map of the game data, first completed so that each of its levels has one.
std::vector<LevelProgress>& MapProgress(int map);

// A copy of a level's row; a closed one if the table has none.
LevelProgress ProgressOf(int map, int level);

// Read Config::rem_map and Config::next_step from the store. The step lies on the furthest map, so adopt that first.
void AdoptRemMap();
void AdoptNextStep();

// Brings Config::cur_map and Config::cur_lev within the game data.
void ClampCurrentLevel();

}  // namespace torvane
