#pragma once

namespace torvane {

class MapManager;

// Opens "rate_window". A player who sends four or five stars is taken to the game's page in the store.
void OpenRateWindow(MapManager& map);

}  // namespace torvane
