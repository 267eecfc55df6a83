#pragma once

#include <memory>

#include "engine/geometry.h"

namespace torvane {

// A picture that the platform can draw. It is released with its last reference.
class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  int width() const { return width_; }
  int height() const { return height_; }

  // A new texture, possibly coarser, that shows `texels` of this one blurred over `radius` texels.
  virtual std::shared_ptr<const Texture> Blurred(const Rect& texels, double radius) const = 0;

 private:
  int width_;
  int height_;
};

// A rectangle of a texture. A default region shows nothing and has no size.
struct Region {
  Region() = default;
  // The whole texture, one texel to the unit.
  explicit Region(std::shared_ptr<const Texture> whole);
  Region(std::shared_ptr<const Texture> texture, Rect texels, bool rotated = false, double density = 1);

  explicit operator bool() const { return texture != nullptr; }

  // The upright size, in stage units.
  Vec2 Size() const { return (rotated ? Vec2{texels.height, texels.width} : texels.Size()) / density; }
  double Width() const { return Size().x; }
  double Height() const { return Size().y; }

  friend bool operator==(const Region&, const Region&) = default;

  std::shared_ptr<const Texture> texture;
  Rect texels;           // As stored: a rotated region's width is the picture's height.
  bool rotated = false;  // Stored turned a quarter clockwise.
  double density = 1;    // Texels per unit.
};

}  // namespace torvane
