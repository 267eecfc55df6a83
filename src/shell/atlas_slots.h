#pragma once

#include <string_view>
#include <vector>

#include "engine/atlas.h"
#include "engine/bitmap_font.h"
#include "shell/game_data_parser.h"

namespace torvane {

class Assets;

// The descriptors of all the game's atlases and of its font. They also tell the game data's check what exists.
class AtlasSlots final : public AssetCatalogue {
 public:
  explicit AtlasSlots(const Assets& assets);

  // Throws std::out_of_range when no descriptor has that imagePath.
  const AtlasDescriptor& Slot(std::string_view image_path) const;
  const FontDescriptor& font() const { return font_; }

  bool HasBitmap(std::string_view bitmap) const override;
  bool HasPicture(std::string_view image_path, std::string_view region) const override;

 private:
  const AtlasDescriptor* Find(std::string_view image_path) const;

  std::vector<AtlasDescriptor> slots_;
  FontDescriptor font_;
};

}  // namespace torvane
