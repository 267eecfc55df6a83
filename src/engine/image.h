#pragma once

#include "engine/color.h"
#include "engine/display_object.h"
#include "engine/texture.h"

namespace torvane {

// Shows a region at its size in units, with its top left corner at the origin.
class Image : public DisplayObject {
 public:
  explicit Image(Region region = {}) : region_(std::move(region)) {}

  const Region& region() const { return region_; }
  // Scale and pivot stay, so a region of another size changes the image's size.
  void SetRegion(Region region);

  // Shows only the left and top part of the picture, unstretched; the bounds shrink with it. Fractions are 0 to 1.
  void CutTo(double width_fraction, double height_fraction = 1);

  // Blurs the picture over `radius` units; 0 makes it sharp again. The blur is rendered once and kept.
  void SetBlur(double radius);

  Color tint;
  Blend blend = Blend::kNormal;

 protected:
  std::optional<Rect> Extent(const Transform& transform) const override;
  void Draw(DrawList& list, const DrawState& state) const override;

 private:
  Rect Area() const;

  Region region_;
  Vec2 cut_{1, 1};
  double blur_radius_ = 0;
  Region blurred_;
};

// Fills a rectangle with copies of a region, cutting those at the right and bottom edges.
class TiledImage : public DisplayObject {
 public:
  TiledImage(Region tile, Vec2 area) : area(area), tile_(std::move(tile)) {}

  Vec2 area;
  Blend blend = Blend::kNormal;

 protected:
  std::optional<Rect> Extent(const Transform& transform) const override;
  void Draw(DrawList& list, const DrawState& state) const override;

 private:
  Region tile_;
};

}  // namespace torvane
