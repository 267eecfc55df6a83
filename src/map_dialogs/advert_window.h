#pragma once

namespace torvane {

class MapManager;

// Opens "adv_window" on the advert's current page.
void OpenAdvertWindow(MapManager& map);

}  // namespace torvane
