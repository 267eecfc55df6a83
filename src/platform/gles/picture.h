#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

struct PictureSize {
  std::size_t Bytes() const { return std::size_t{4} * width * height; }

  int width = 0;
  int height = 0;
};

// The sizes of a picture and its mipmaps, down to an eighth. Coarser ones would mix the neighbours of an atlas.
std::vector<PictureSize> MipmapSizes(PictureSize size);

// Decoded pixels: rows from the top, four bytes a pixel, RGBA, premultiplied.
struct Mipmap {
  PictureSize size;
  std::shared_ptr<std::uint8_t[]> pixels;
};

// Ready to upload: one mipmap for each of MipmapSizes.
using Picture = std::vector<Mipmap>;

// What the header of a PNG or JPEG claims, without decoding anything. Nothing for other bytes, or when a side is longer
// than `max_side`: a few kilobytes can unpack to gigabytes.
std::optional<PictureSize> PeekPictureSize(std::string_view bytes, int max_side);

// Nothing for bytes that PeekPictureSize refuses or that are broken.
std::optional<Picture> DecodePicture(std::string_view bytes, int max_side);

// These read a PNG file, on any thread. They throw std::runtime_error, naming the file.
PictureSize LoadPictureSize(const std::string& path);
Picture LoadPicture(const std::string& path);

}  // namespace torvane
