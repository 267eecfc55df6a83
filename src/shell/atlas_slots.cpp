/*
 * Loads the descriptors of the atlases and the font at construction, trims a few regions, and then
 * answers lookups from memory. Atlases are found by the image path written inside the descriptor,
 * not by the name of the file it was read from. Slot throws on an unknown path, while HasPicture
 * just answers no, which suits a check of downloaded data.
 */
#include "shell/atlas_slots.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/assets.h"

namespace torvane {
namespace {

constexpr std::array<std::string_view, 8> kDescriptors = {"title_atlas.xml", "common_atlas.xml", "level_atlas.xml",
                                                          "spin_atlas.xml",  "map_1_atlas.xml",  "map_2_atlas.xml",
                                                          "map_3_atlas.xml", "map_4_atlas.xml"};

// Longer than the descriptor list: map_5_atlas and map_6_atlas count as bitmaps but have no
// descriptor file above. HasBitmap therefore says nothing about whether Slot will succeed.
constexpr std::array<std::string_view, 10> kBitmaps = {"title_atlas", "common_atlas", "level_atlas", "spin_atlas",
                                                       "map_1_atlas", "map_2_atlas",  "map_3_atlas", "map_4_atlas",
                                                       "map_5_atlas", "map_6_atlas"};

// A picture that is stretched far gives up a few texels at its edges, which would otherwise smear.
struct Inset {
  std::string_view image_path;
  std::string_view region;
  int x;
  int y;
  // Set where x and y differ and the region may be packed on its side, so that the trim follows
  // the picture and not the sheet.
  bool turns_with_region = false;
};

constexpr std::array<Inset, 6> kInsets = {{{"common_atlas.png", "dark", 1, 1},
                                           {"common_atlas.png", "info_pic_2", 1, 1},
                                           {"common_atlas.png", "half_dark", 2, 2},
                                           {"common_atlas.png", "window2", 2, 0, true},
                                           {"level_atlas.png", "sky", 1, 0},
                                           {"spin_atlas.png", "spin_dark", 2, 2}}};

void ApplyInsets(AtlasDescriptor& descriptor) {
  // Taken by value, because the swap below must change this copy and not the table.
  for (Inset inset : kInsets) {
    auto* region = inset.image_path == descriptor.image_path ? descriptor.Find(inset.region) : nullptr;
    if (!region) continue;
    if (inset.turns_with_region && region->rotated) std::swap(inset.x, inset.y);
    region->x += inset.x;
    region->y += inset.y;
    // Twice the inset, as both edges give up texels. A "window2" region 100 wide and 50 high moves
    // 2 to the right and becomes 96 wide; if it is rotated, it moves 2 down instead and becomes 46
    // high.
    region->width -= 2 * inset.x;
    region->height -= 2 * inset.y;
  }
}

}  // namespace

AtlasSlots::AtlasSlots(const Assets& assets) : font_(FontDescriptor::Parse(assets.Read("font.xml"))) {
  for (const std::string_view file : kDescriptors) {
    // The vector grows only here, so the references that Slot hands out later stay valid as long
    // as this object lives.
    ApplyInsets(slots_.emplace_back(AtlasDescriptor::Parse(assets.Read(file))));
  }
}

const AtlasDescriptor& AtlasSlots::Slot(std::string_view image_path) const {
  if (const AtlasDescriptor* slot = Find(image_path)) return *slot;
  throw std::out_of_range("no atlas descriptor for " + std::string(image_path));
}

bool AtlasSlots::HasBitmap(std::string_view bitmap) const { return std::ranges::count(kBitmaps, bitmap) > 0; }

bool AtlasSlots::HasPicture(std::string_view image_path, std::string_view region) const {
  const AtlasDescriptor* slot = Find(image_path);
  return slot &&
         std::ranges::any_of(slot->sub_textures, [region](const auto& picture) { return picture.name == region; });
}

const AtlasDescriptor* AtlasSlots::Find(std::string_view image_path) const {
  // A linear search that returns the first match; there are only eight descriptors.
  const auto slot = std::ranges::find(slots_, image_path, &AtlasDescriptor::image_path);
  return slot == slots_.end() ? nullptr : &*slot;
}

}  // namespace torvane
