#pragma once

#include <string_view>

#include "shell/data_error.h"
#include "shell/game_data.h"
#include "shell/string_table.h"

namespace torvane {

// What the game was built with, as far as game data can name it.
class AssetCatalogue {
 public:
  virtual ~AssetCatalogue() = default;

  // `bitmap` is a name without its extension, such as "map_3_atlas".
  virtual bool HasBitmap(std::string_view bitmap) const = 0;

  // Whether there is a descriptor with this imagePath, such as "common_atlas.png", and it holds the region.
  virtual bool HasPicture(std::string_view image_path, std::string_view region) const = 0;
};

// Reads a game data document, whatever its root's name, and checks it for all that would crash or hang the game:
// values out of range, unplayable boards, and pictures, boosters or strings that do not exist. Throws DataError.
GameData ParseGameData(std::string_view xml, const AssetCatalogue& assets, const StringTable& ru,
                       const StringTable& en);

}  // namespace torvane
