#pragma once

#include "platform/folder_assets.h"
#include "shell/atlas_slots.h"

namespace torvane {

// Reads and checks the game data among these assets, without starting the game.
inline GameData ReadGameData(const Assets& assets) {
  return ParseGameData(assets.Read("locs.xml"), AtlasSlots(assets), StringTable(assets.Read("lang_ru.xml")),
                       StringTable(assets.Read("lang_en.xml")));
}

inline GameData ShippedGameData() { return ReadGameData(FolderAssets(TORVANE_ASSETS_DIR)); }

}  // namespace torvane
