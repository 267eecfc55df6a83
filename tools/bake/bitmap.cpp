#include "bake/bitmap.h"

#include <algorithm>

#include <png.h>

namespace torvane {
namespace {

Texel MostOpaqueAround(const Bitmap& bitmap, int x, int y) {
  Texel best;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.Height() - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.Width() - 1); ++column) {
      if (bitmap.At(column, row).alpha > best.alpha) best = bitmap.At(column, row);
    }
  }
  return best;
}

}  // namespace

Bitmap Bitmap::Load(const fs::path& png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, png.c_str())) throw BakeError(png, image.message);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.texels_.data(), 0, nullptr)) throw BakeError(png, image.message);
  return bitmap;
}

void Bitmap::Save(const fs::path& png, Compression compression) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA};
  if (compression == Compression::kQuick) image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, png.c_str(), 0, texels_.data(), 0, nullptr)) throw BakeError(png, image.message);
}

void Bitmap::Paste(const Bitmap& picture, int x, int y, const TexelRect& cell) {
  for (int row = cell.y; row < cell.y + cell.height; ++row) {
    for (int column = cell.x; column < cell.x + cell.width; ++column) {
      At(column, row) =
          picture.At(std::clamp(column - x, 0, picture.width_ - 1), std::clamp(row - y, 0, picture.height_ - 1));
    }
  }
}

void Bitmap::BleedColour() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).alpha > 0) continue;
      At(x, y) = MostOpaqueAround(*this, x, y);
      At(x, y).alpha = 0;
    }
  }
}

}  // namespace torvane
