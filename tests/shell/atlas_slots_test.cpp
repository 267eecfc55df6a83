/*
 * Checks how AtlasSlots changes the regions of certain sub-textures when it reads atlas
 * descriptors. The fake assets serve small descriptors in which each sub-texture starts as the
 * same region, so a difference in the result comes from the trimming alone. Which edges are cut
 * depends on both the atlas and the picture name.
 */
#include "shell/atlas_slots.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace torvane {
namespace {

struct Region {
  int x;
  int y;
  int width;
  int height;

  bool operator==(const Region&) const = default;
};

std::string Descriptor(std::string_view image_path, std::string_view sub_textures) {
  return fmt::format(R"(<TextureAtlas imagePath="{}">{}</TextureAtlas>)", image_path, sub_textures);
}

std::string SubTexture(std::string_view name, bool rotated = false) {
  return fmt::format(R"(<SubTexture name="{}" x="10" y="20" width="30" height="40" rotated="{}"/>)", name, rotated);
}

Region Find(const AtlasSlots& slots, std::string_view image_path, std::string_view name) {
  const auto& regions = slots.Slot(image_path).sub_textures;
  const auto region = std::ranges::find(regions, name, &AtlasDescriptor::SubTexture::name);
  // A missing name throws with that name in the message, instead of the end iterator being read.
  if (region == regions.end()) throw std::out_of_range(std::string(name));
  return {region->x, region->y, region->width, region->height};
}

TEST(AtlasSlots, TrimTheEdgesOfTheStretchedPicturesOfTheirOwnAtlasOnly) {
  for (const bool rotated : {false, true}) {
    SCOPED_TRACE(rotated ? "window2 turned" : "window2 upright");
    FakeAssets assets;
    assets.replaced["common_atlas.xml"] =
        Descriptor("common_atlas.png", SubTexture("dark") + SubTexture("info_pic_2") + SubTexture("half_dark") +
                                           SubTexture("window2", rotated) + SubTexture("sky"));
    assets.replaced["level_atlas.xml"] = Descriptor("level_atlas.png", SubTexture("sky") + SubTexture("dark"));
    assets.replaced["spin_atlas.xml"] = Descriptor("spin_atlas.png", SubTexture("spin_dark"));
    assets.replaced["title_atlas.xml"] = Descriptor("title_atlas.png", SubTexture("half_dark"));
    const AtlasSlots slots(assets);

    // From x=10, y=20 and 30 by 40, a cut of 1 on each side gives 11, 21, 28, 38: the size shrinks
    // by twice the cut. half_dark loses 2 on each side.
    EXPECT_EQ(Find(slots, "common_atlas.png", "dark"), (Region{11, 21, 28, 38}));
    EXPECT_EQ(Find(slots, "common_atlas.png", "info_pic_2"), (Region{11, 21, 28, 38}));
    EXPECT_EQ(Find(slots, "common_atlas.png", "half_dark"), (Region{12, 22, 26, 36}));
    // window2 loses 2 on its left and right only. Stored turned, those edges are the top and
    // bottom of its region, so y and height change instead.
    EXPECT_EQ(Find(slots, "common_atlas.png", "window2"), (rotated ? Region{10, 22, 30, 36} : Region{12, 20, 26, 40}));
    EXPECT_EQ(Find(slots, "level_atlas.png", "sky"), (Region{11, 20, 28, 40}));
    EXPECT_EQ(Find(slots, "spin_atlas.png", "spin_dark"), (Region{12, 22, 26, 36}));
    for (const auto& [image_path, name] : {std::pair{"common_atlas.png", "sky"}, std::pair{"level_atlas.png", "dark"},
                                           std::pair{"title_atlas.png", "half_dark"}}) {
      EXPECT_EQ(Find(slots, image_path, name), (Region{10, 20, 30, 40})) << image_path << " " << name;
    }
  }
}

}  // namespace
}  // namespace torvane
