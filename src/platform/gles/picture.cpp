/*
 * Turns PNG and JPEG bytes into a chain of premultiplied RGBA mipmaps. DecodePicture checks the
 * size claimed in the header before Decode allocates anything, while LoadPicture goes straight to
 * Decode. Decode keeps a fixed order: load, convert to RGBA, premultiply in place, then halve each
 * level from the one before, with MipmapSizes deciding how many there are. Failures travel as
 * empty optionals until the functions that take a path turn them into exceptions.
 */
#include "platform/gles/picture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace torvane {
namespace {

constexpr std::size_t kMaxMipmaps = 4;
// Signature, chunk length, chunk type, width and height: 8 + 4 + 4 + 4 + 4 bytes.
constexpr std::size_t kPngHeaderBytes = 24;

// Zero past the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  if (at + length > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

PictureSize SizeAt(std::string_view bytes, std::size_t width_at, std::size_t height_at, std::size_t length) {
  return {static_cast<int>(BigEndian(bytes, width_at, length)), static_cast<int>(BigEndian(bytes, height_at, length))};
}

// Walks the segments up to the frame header. It gives up at anything that has no length of its own, because a decoder
// would then look for the next segment elsewhere and could find another size.
PictureSize JpegSize(std::string_view bytes) {
  // Starts behind the two-byte start marker. A length counts its own two bytes but not the marker,
  // hence the extra 2: a segment at 2 with length 16 puts the next at 20. Past the end the marker
  // reads as zero, which ends the walk.
  for (std::size_t at = 2;; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    // Two bytes of length and one of precision follow the marker, so the height lies at 5 and the
    // width at 7.
    if (marker >= 0xFFC0 && marker <= 0xFFC2) return SizeAt(bytes, at + 7, at + 5, 2);
    const bool is_table = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
    const bool is_metadata = marker >= 0xFFE0 && marker <= 0xFFFE;
    if (!is_table && !is_metadata) return {};
  }
}

PictureSize ClaimedSize(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) return SizeAt(bytes, 16, 20, 4);
  if (bytes.starts_with("\xFF\xD8"sv)) return JpegSize(bytes);
  return {};
}

void Premultiply(const Mipmap& mipmap) {
  std::uint8_t* pixel = mipmap.pixels.get();
  for (const std::uint8_t* end = pixel + mipmap.size.Bytes(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest: 100 at alpha 129 gives 13027 / 255 = 51, where 12900 /
      // 255 would be cut to 50.
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
}

std::uint32_t Pixel(const std::uint8_t* bytes) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, bytes, sizeof pixel);
  return pixel;
}

// The mean of four pixels, two channels at a time.
std::uint32_t Mean(const std::array<std::uint32_t, 4>& pixels) {
  constexpr std::uint32_t kEveryOther = 0x00FF00FF;
  // The 2 in each 16-bit half rounds the division by four: 1, 2, 2 and 2 sum to 7, and 9 >> 2 is
  // 2. A half reaches at most 4 * 255 + 2 = 1022, so it cannot spill into the other.
  std::uint32_t even = 0x00020002;
  std::uint32_t odd = even;
  for (const std::uint32_t pixel : pixels) {
    even += pixel & kEveryOther;
    odd += pixel >> 8 & kEveryOther;
  }
  return (even >> 2 & kEveryOther) | (odd >> 2 & kEveryOther) << 8;
}

Mipmap Halved(const Mipmap& finer, PictureSize size) {
  Mipmap coarser{size, std::make_unique_for_overwrite<std::uint8_t[]>(size.Bytes())};
  const std::size_t row_bytes = std::size_t{4} * finer.size.width;
  // A side of one pixel has no neighbour, so the same pixel is read twice instead of one beyond
  // the buffer. Of a longer odd side the last pixel is left out: 5 wide becomes 2.
  const std::size_t right = finer.size.width > 1 ? 4 : 0;
  const std::size_t down = finer.size.height > 1 ? row_bytes : 0;
  std::uint8_t* to = coarser.pixels.get();
  for (int row = 0; row < size.height; ++row) {
    const std::uint8_t* from = finer.pixels.get() + row_bytes * 2 * row;
    for (int column = 0; column < size.width; ++column, from += 8, to += 4) {
      const std::uint32_t mean =
          Mean({Pixel(from), Pixel(from + right), Pixel(from + down), Pixel(from + down + right)});
      std::memcpy(to, &mean, sizeof mean);
    }
  }
  return coarser;
}

// Closes the stream.
std::optional<Picture> Decode(SDL_RWops* stream) {
  std::shared_ptr<SDL_Surface> surface(stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before reset frees the old surface. If it fails, the check below catches
    // the null.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  }
  if (!surface) return std::nullopt;

  // Rows of four-byte pixels are never padded, so the surface serves as it is. A copy would cost as much as decoding.
  Picture picture{{{surface->w, surface->h}, {surface, static_cast<std::uint8_t*>(surface->pixels)}}};
  // This must precede the halving, or the invisible colour of transparent pixels would weigh as
  // much in a mean as that of opaque ones.
  Premultiply(picture.front());
  const std::vector<PictureSize> sizes = MipmapSizes(picture.front().size);
  while (picture.size() < sizes.size()) picture.push_back(Halved(picture.back(), sizes[picture.size()]));
  return picture;
}

std::runtime_error CannotLoad(const std::string& path) { return std::runtime_error("cannot load the picture " + path); }

}  // namespace

std::vector<PictureSize> MipmapSizes(PictureSize size) {
  std::vector<PictureSize> sizes{size};
  // The limit counts the full size too: 10 by 3 is followed by 5 by 1, 2 by 1 and 1 by 1.
  while (sizes.size() < kMaxMipmaps && std::max(size.width, size.height) > 1) {
    size = {std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
    sizes.push_back(size);
  }
  return sizes;
}

std::optional<PictureSize> PeekPictureSize(std::string_view bytes, int max_side) {
  const PictureSize size = ClaimedSize(bytes);
  // Unrecognised bytes arrive here as 0 by 0, and a PNG side of 2^31 or more has turned negative
  // in the cast to int.
  if (size.width <= 0 || size.height <= 0 || size.width > max_side || size.height > max_side) return std::nullopt;
  return size;
}

std::optional<Picture> DecodePicture(std::string_view bytes, int max_side) {
  if (!PeekPictureSize(bytes, max_side)) return std::nullopt;
  return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

PictureSize LoadPictureSize(const std::string& path) {
  std::string header(kPngHeaderBytes, '\0');
  std::ifstream(path, std::ios::binary).read(header.data(), std::ssize(header));
  const std::optional<PictureSize> size = PeekPictureSize(header, std::numeric_limits<int>::max());
  if (!size) throw CannotLoad(path);
  return *size;
}

Picture LoadPicture(const std::string& path) {
  std::optional<Picture> picture = Decode(SDL_RWFromFile(path.c_str(), "rb"));
  if (!picture) throw CannotLoad(path);
  return *std::move(picture);
}

}  // namespace torvane
