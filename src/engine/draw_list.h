#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/color.h"
#include "engine/texture.h"

namespace torvane {

// What an object inherits from its ancestors when it is drawn.
struct DrawState {
  Transform to_stage;
  double alpha = 1;
  std::optional<Rect> clip_rect;  // In stage units.
};

// One frame as textured quads, back to front, grouped into draw calls. A list that is reused stops allocating once it
// has grown. It does not own its textures: draw it before the display tree changes again.
class DrawList {
 public:
  struct Vertex {
    float x, y;  // In stage units.
    float u, v;
    std::array<std::uint8_t, 4> rgba;  // Premultiplied. Additive quads have no alpha and so need no call of their own.
  };
  // Top left, top right, bottom right, bottom left.
  using Quad = std::array<Vertex, 4>;

  struct Batch {
    const Texture* texture;
    bool opaque;
    std::optional<Rect> clip_rect;
    std::size_t first_quad;
    std::size_t quad_count;
  };

  static constexpr Rect kWholeRegion{0, 0, 1, 1};

  void Reset(Vec2 stage_size);

  // Stretches `part` of the upright region, given in fractions of its size, over `area` of the state's space. A quad
  // that cannot be seen is left out, and so is everything behind an opaque one that covers the stage.
  void Add(const DrawState& state, const Rect& area, const Region& region, const Rect& part, Color color, Blend blend);

  Vec2 stage_size() const { return stage_size_; }
  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  Vec2 stage_size_;
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
};

}  // namespace torvane
