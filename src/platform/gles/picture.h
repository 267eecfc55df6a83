#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Decoded pixels: rows from the top, four bytes a pixel, RGBA, premultiplied.
struct Picture {
  PictureSize size;
  std::vector<std::uint8_t> pixels;
};

// What the header of a PNG or JPEG claims, without decoding anything. Nothing for other bytes, or when a side is longer
// than `max_side`: a few kilobytes can unpack to gigabytes.
std::optional<PictureSize> PeekPictureSize(std::string_view bytes, int max_side);

// Nothing for bytes that PeekPictureSize refuses or that are broken.
std::optional<Picture> DecodePicture(std::string_view bytes, int max_side);

// Throws std::runtime_error, naming the file. Safe on any thread.
Picture LoadPicture(const std::string& path);

}  // namespace torvane
