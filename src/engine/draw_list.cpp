/*
 * Turns each drawn picture into one textured quad in stage units and groups neighbouring quads
 * into batches. Add first drops what cannot be seen, then opens a batch if needed and appends the
 * vertices. It compares only with the last batch, because joining an earlier one would break the
 * back to front order. Reset must come first in a frame, since culling relies on the stage size it
 * sets.
 */
#include "engine/draw_list.h"

#include <algorithm>

namespace torvane {
namespace {

std::array<std::uint8_t, 4> Premultiply(Color color, float alpha, Blend blend) {
  // Gives the byte values equal shares of the range: 0.5 becomes 128, and 1, which would be 256,
  // is held at 255. The clamp comes before the cast because a float outside the byte's range has
  // no defined conversion.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value * 256, 0.0F, 255.0F)); };
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
          byte(blend == Blend::kAdditive ? 0 : alpha)};
}

// From fractions of the upright picture to texture coordinates.
Transform ToTexture(const Region& region) {
  const Vec2 texel{1.0 / region.texture->width(), 1.0 / region.texture->height()};
  const Vec2 corner{region.texels.x * texel.x, region.texels.y * texel.y};
  const Vec2 across{region.texels.width * texel.x, 0};
  const Vec2 down{0, region.texels.height * texel.y};
  // A rotated region lies a quarter turn clockwise in its texture. The picture's top left is then
  // at the top right of the texels, its right points down and its down points left.
  return region.rotated ? Transform{down, -across, corner + across} : Transform{across, down, corner};
}

std::array<Vec2, 4> Corners(const Transform& transform, const Rect& rect) {
  const Vec2 corner = transform.Apply(rect.Corner());
  const Vec2 across = transform.x_axis * rect.width;
  const Vec2 down = transform.y_axis * rect.height;
  return {corner, corner + across, corner + across + down, corner + down};
}

// Whether an upright, unclipped quad covers the whole stage, give or take rounding.
bool Hides(const DrawState& state, const Rect& area, Vec2 stage_size) {
  constexpr double kSlack = 0.01;
  // Turned quads are refused even if they would cover the stage. A needless no costs only some
  // overdraw, while a wrong yes would lose visible quads.
  if (state.clip_rect || state.to_stage.x_axis.y != 0 || state.to_stage.y_axis.x != 0) return false;
  const Rect covered = state.to_stage.Enclose(area).Intersection({{}, stage_size});
  return covered.width > stage_size.x - kSlack && covered.height > stage_size.y - kSlack;
}

}  // namespace

void DrawList::Reset(Vec2 stage_size) {
  stage_size_ = stage_size;
  quads_.clear();
  batches_.clear();
}

void DrawList::Add(const DrawState& state, const Rect& area, const Region& region, const Rect& part, Color color,
                   Blend blend) {
  const float alpha = std::min(1.0F, static_cast<float>(state.alpha) * color.a);
  if (!region || alpha <= 0) return;
  if (state.to_stage.Enclose(area).Intersection(state.clip_rect.value_or(Rect{{}, stage_size_})).IsEmpty()) return;

  // An opaque picture that is fading has to blend after all.
  const bool opaque = blend == Blend::kOpaque && alpha == 1;
  // Everything queued so far lies behind this quad. This has to happen before `last` is taken,
  // which would otherwise point into a cleared vector.
  if (opaque && Hides(state, area, stage_size_)) Reset(stage_size_);
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  if (!last || last->texture != region.texture.get() || last->opaque != opaque || last->clip_rect != state.clip_rect) {
    batches_.push_back({region.texture.get(), opaque, state.clip_rect, quads_.size(), 0});
  }
  ++batches_.back().quad_count;

  const auto positions = Corners(state.to_stage, area);
  const auto coordinates = Corners(ToTexture(region), part);
  const auto rgba = Premultiply(color, alpha, blend);
  Quad& quad = quads_.emplace_back();
  for (std::size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {static_cast<float>(positions[i].x), static_cast<float>(positions[i].y),
               static_cast<float>(coordinates[i].x), static_cast<float>(coordinates[i].y), rgba};
  }
}

}  // namespace torvane
