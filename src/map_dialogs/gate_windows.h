#pragma once

namespace torvane {

class MapManager;

// A tap on the open tag of a gate level. Too few stars bring "locked_wall"; the first tap that passes brings
// "unlocked_wall" and opens the gate for good, and from then on it is a level like any other.
void TapGate(MapManager& map, int level);

}  // namespace torvane
