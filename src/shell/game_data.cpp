/*
 * Lookups in parsed game data, by plain search or checked index; references and pointers it
 * returns point into the GameData's own lists.
 */
#include "shell/game_data.h"

#include <algorithm>

namespace torvane {

// Dereferencing without an end check relies on ParseBoosters, which refuses data where a known
// booster is missing.
const BoosterData& GameData::Booster(BoosterId id) const { return *std::ranges::find(boosters, id, &BoosterData::id); }

const LevelData& GameData::Level(int map, int level) const { return maps.at(map).levels.at(level); }

int GameData::MapCount() const { return static_cast<int>(maps.size()); }

int GameData::LevelCount(int map) const { return static_cast<int>(maps.at(map).levels.size()); }

// With maps of 10 and 12 levels, map 2 gives 22, so its first level is global number 23.
int GameData::LevelsBefore(int map) const {
  int count = 0;
  for (int earlier = 0; earlier < map; ++earlier) count += LevelCount(earlier);
  return count;
}

const TutorialData* GameData::FindTutorial(int map, int level) const {
  const auto found = std::ranges::find_if(
      tutorials, [&](const TutorialData& tutorial) { return tutorial.map == map && tutorial.lev == level; });
  return found == tutorials.end() ? nullptr : &*found;
}

const BankLot* GameData::FindLot(std::string_view key) const {
  const auto found = std::ranges::find(bank, key, &BankLot::key);
  return found == bank.end() ? nullptr : &*found;
}

}  // namespace torvane
