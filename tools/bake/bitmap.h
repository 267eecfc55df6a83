#pragma once

#include <cstdint>
#include <vector>

#include "bake/files.h"

namespace torvane {

// Straight alpha, as in a PNG.
struct Texel {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;
};

struct TexelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A picture in memory, clear to begin with.
class Bitmap {
 public:
  enum class Compression { kQuick, kSmall };

  Bitmap(int width, int height) : width_(width), height_(height), texels_(static_cast<size_t>(width) * height) {}

  static Bitmap Load(const fs::path& png);
  void Save(const fs::path& png, Compression compression) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Texel& At(int x, int y) { return texels_[static_cast<size_t>(y) * width_ + x]; }
  const Texel& At(int x, int y) const { return texels_[static_cast<size_t>(y) * width_ + x]; }

  // Copies `picture` to (x, y) and repeats its edges out to `cell`, which surrounds it.
  void Paste(const Bitmap& picture, int x, int y, const TexelRect& cell);

  // Gives each clear texel beside a visible one that one's colour, so that filtering draws no dark fringe.
  void BleedColour();

  // Keeps seven bits of each colour channel. A busy picture looks the same and compresses a fifth smaller.
  void CoarsenColour();

 private:
  int width_;
  int height_;
  std::vector<Texel> texels_;
};

}  // namespace torvane
