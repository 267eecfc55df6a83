#pragma once

#include <optional>
#include <string>

#include "platform/assets.h"

namespace torvane {

// How an edition of the game data differs from the shipped one.
struct DataEdition {
  std::optional<int> maps;    // Surplus ones are dropped, and missing ones are copies of the last.
  std::optional<int> levels;  // Likewise, on each map.
  std::optional<int> moves;   // For every level; a timed one gets a few seconds for each.
  bool easy = false;          // Any score wins, with three stars, and there is no other goal but special items.
};

// The document locs.xml of that edition. Throws std::runtime_error when the baked one is broken.
std::string ComposeLocs(const Assets& assets, const DataEdition& edition);

// The download that holds those `locs` and the shipped string tables. Throws as ComposeLocs does.
std::string ComposeMainData(const Assets& assets, const std::string& locs);

}  // namespace torvane
