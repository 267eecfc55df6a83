#pragma once

#include <cstdint>

namespace torvane {

// Channels from 0 to 1, not premultiplied. The default, opaque white, leaves a picture as it is.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend constexpr bool operator==(Color, Color) = default;
};

// The opaque colour 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0)};
}

enum class Blend {
  kNormal,
  kAdditive,
  kOpaque,  // Replaces what lies beneath, whatever the alpha: the cheapest way to draw a backdrop.
};

}  // namespace torvane
