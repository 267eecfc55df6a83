#pragma once

#include <string>
#include <vector>

#include "bake/bitmap.h"

namespace torvane {

constexpr int kMaxAtlasSide = 4096;

// A rendered picture, ready to become a region.
struct Picture {
  std::string name;
  fs::path source;  // What an error about it names.
  fs::path png;
  int width = 0;  // In texels.
  int height = 0;
  double density = 0;  // Texels per stage unit.
};

// Pictures laid out on the smallest sheet that holds them. Each is surrounded by a gutter of its own edge texels, so
// neither stretching nor mipmaps bring in a neighbour. The layout depends on the names and sizes alone.
class Atlas {
 public:
  // Throws when two pictures have one name or when they do not fit.
  Atlas(const std::string& name, std::vector<Picture> pictures);

  Bitmap Compose() const;
  std::string Descriptor(const std::string& image_path) const;

 private:
  void LayOut(const std::string& name);

  std::vector<Picture> pictures_;
  std::vector<TexelRect> cells_;  // Each picture with its gutter.
  int width_ = 0;
  int height_ = 0;
};

}  // namespace torvane
