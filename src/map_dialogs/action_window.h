#pragma once

namespace torvane {

class MapManager;

// Opens "action_window" for the timed offer on the icon, if there still is one.
void OpenActionWindow(MapManager& map);

}  // namespace torvane
