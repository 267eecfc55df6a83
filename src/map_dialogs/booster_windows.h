#pragma once

namespace torvane {

class BuffBtn;
class MapManager;
struct BoosterData;

// A booster of the start window was tapped: opens "buff_lock", "buff_info" or, with none in stock, "buff_buy".
void OpenBoosterWindow(MapManager& map, const BuffBtn& button);
// Opens "buff_unlock".
void AnnounceBooster(MapManager& map, const BoosterData& booster);

}  // namespace torvane
