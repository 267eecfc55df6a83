/*
 * Reads, edits and writes pictures held as one array of four-byte texels, row after row. Those
 * rows are what libpng uses for 8-bit RGBA, so Load and Save pass them on without conversion. At
 * checks no bounds, so each caller must keep its coordinates inside the picture.
 */
#include "bake/bitmap.h"

#include <algorithm>

#include <png.h>

namespace torvane {
namespace {

// The search is cut off at the picture's borders. A clear texel never wins, so a wholly clear
// neighbourhood gives clear black.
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
  // Set between the two calls, this makes libpng convert whatever the file holds to the layout of
  // Texel.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.texels_.data(), 0, nullptr)) throw BakeError(png, image.message);
  return bitmap;
}

// Rows are stored unfiltered: for drawn pictures that is no larger, and it is quicker to decode.
void Bitmap::Save(const fs::path& png, Compression compression) const {
  std::string bytes;
  const auto append = [](png_struct* writer, png_byte* data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
  };
  png_struct* writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_info* info = png_create_info_struct(writer);
  png_set_write_fn(writer, &bytes, append, [](png_struct*) {});
  png_set_IHDR(writer, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(writer, compression == Compression::kQuick ? 2 : 9);
  png_write_info(writer, info);
  for (int y = 0; y < height_; ++y) png_write_row(writer, reinterpret_cast<const png_byte*>(&At(0, y)));
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  WriteFile(png, bytes);
}

// Clamping repeats the edges: for a picture 50 wide at x = 8 in a cell from 0 to 71, columns 0 to
// 7 copy its column 0 and columns 58 to 71 its column 49.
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
      // With alpha back at 0, this texel cannot be a source for the next ones, so colour spreads
      // by one texel only.
      At(x, y).alpha = 0;
    }
  }
}

void Bitmap::CoarsenColour() {
  for (Texel& texel : texels_) {
    // The top bit is copied into the lowest, so 0 and 255 stay exact, while 128 becomes 129.
    for (uint8_t* channel : {&texel.red, &texel.green, &texel.blue}) *channel = (*channel & 0xfe) | *channel >> 7;
  }
}

}  // namespace torvane
