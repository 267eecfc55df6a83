#include "platform/gles/picture.h"

#include <cstddef>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace torvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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
  for (std::size_t at = 2;; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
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

void Premultiply(std::vector<std::uint8_t>& pixels) {
  for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
}

// Closes the stream.
std::optional<Picture> Decode(SDL_RWops* stream) {
  Surface surface(stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  // Rows of four-byte pixels are never padded.
  const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
  Picture picture{{surface->w, surface->h}, {first, first + std::ptrdiff_t{surface->pitch} * surface->h}};
  Premultiply(picture.pixels);
  return picture;
}

}  // namespace

std::optional<PictureSize> PeekPictureSize(std::string_view bytes, int max_side) {
  const PictureSize size = ClaimedSize(bytes);
  if (size.width <= 0 || size.height <= 0 || size.width > max_side || size.height > max_side) return std::nullopt;
  return size;
}

std::optional<Picture> DecodePicture(std::string_view bytes, int max_side) {
  if (!PeekPictureSize(bytes, max_side)) return std::nullopt;
  return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Picture LoadPicture(const std::string& path) {
  std::optional<Picture> picture = Decode(SDL_RWFromFile(path.c_str(), "rb"));
  if (!picture) throw std::runtime_error("cannot load the picture " + path);
  return *std::move(picture);
}

}  // namespace torvane
