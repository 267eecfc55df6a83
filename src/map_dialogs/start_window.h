#pragma once

namespace torvane {

class MapManager;

// Opens "start_level" for the level of that in-map index, or "not_full_hearts" for a player who has no heart.
void OfferLevel(MapManager& map, int level);

}  // namespace torvane
