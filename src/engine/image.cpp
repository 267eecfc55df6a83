/*
 * Adds a region to the draw list once, cut or blurred, or repeated as tiles. Each class uses the
 * same rectangle for its extent and its drawing, so the two agree.
 */
#include "engine/image.h"

#include <algorithm>
#include <utility>

#include "engine/draw_list.h"

namespace torvane {

void Image::SetRegion(Region region) {
  region_ = std::move(region);
  // Draw prefers blurred_, which still shows the old region until it is rebuilt or emptied here.
  SetBlur(blur_radius_);
}

void Image::CutTo(double width_fraction, double height_fraction) {
  cut_ = {std::clamp(width_fraction, 0.0, 1.0), std::clamp(height_fraction, 0.0, 1.0)};
}

void Image::SetBlur(double radius) {
  blur_radius_ = radius;
  blurred_ =
      radius > 0 && region_ ? Region(region_.texture->Blurred(region_.texels, radius * region_.density)) : Region();
  blurred_.rotated = region_.rotated;
}

Rect Image::Area() const { return {0, 0, region_.Width() * cut_.x, region_.Height() * cut_.y}; }

std::optional<Rect> Image::Extent(const Transform& transform) const { return transform.Enclose(Area()); }

void Image::Draw(DrawList& list, const DrawState& state) const {
  list.Add(state, Area(), blurred_ ? blurred_ : region_, {{}, cut_}, tint, blend);
}

std::optional<Rect> TiledImage::Extent(const Transform& transform) const { return transform.Enclose({{}, area}); }

void TiledImage::Draw(DrawList& list, const DrawState& state) const {
  // A tile of zero size would leave the loops below without progress.
  if (tile_.texels.IsEmpty()) return;
  const Vec2 step = tile_.Size();
  for (int row = 0; row * step.y < area.y; ++row) {
    for (int column = 0; column * step.x < area.x; ++column) {
      const Rect shown = Rect{{column * step.x, row * step.y}, step}.Intersection({{}, area});
      // The last tiles are cut, not squeezed: 40 wide tiles over an area of 100 end with 20 units
      // showing half the tile.
      list.Add(state, shown, tile_, {0, 0, shown.width / step.x, shown.height / step.y}, {}, blend);
    }
  }
}

}  // namespace torvane
