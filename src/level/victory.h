#pragma once

namespace torvane {

class Score;

// Where a level lies in the game.
struct LevelPlace {
  int cur_map = 0;  // Indices, from 0.
  int cur_loc = 0;
  int number = 0;  // Counted from 1 through all the maps.
};

// Turns a win into saved progress, opening the next level or map, and reports it to the servers.
void SaveVictory(const LevelPlace& place, const Score& score);

}  // namespace torvane
