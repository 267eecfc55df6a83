#pragma once

namespace torvane {

class MapManager;

// Opens "not_full_hearts": a refill for coins, however many hearts there are, and the offer of unlimited hearts.
void OpenHeartsWindow(MapManager& map);

}  // namespace torvane
