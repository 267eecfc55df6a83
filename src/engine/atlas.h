#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace torvane {

// Where the named pictures lie in an atlas bitmap.
struct AtlasDescriptor {
  struct SubTexture {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool rotated = false;
    double density = 1;
  };

  // Reads a TextureAtlas document. Throws std::runtime_error when it is not one.
  static AtlasDescriptor Parse(std::string_view xml);

  // Null when there is no such picture.
  SubTexture* Find(std::string_view name);

  std::string image_path;
  std::vector<SubTexture> sub_textures;
};

// A texture's regions by name. The regions share the texture, so they may outlive the atlas.
class Atlas {
 public:
  Atlas() = default;
  Atlas(const std::shared_ptr<const Texture>& texture, const AtlasDescriptor& descriptor);

  // Throws std::out_of_range, naming the region, when there is none.
  const Region& operator[](std::string_view name) const;
  bool Has(std::string_view name) const { return regions_.contains(name); }

  // The regions whose names start with `prefix`, in the order of their names. Throws when there are none.
  std::vector<Region> Frames(std::string_view prefix) const;

 private:
  std::string image_path_;
  std::map<std::string, Region, std::less<>> regions_;
};

}  // namespace torvane
