/*
 * Copies the sizes into stb_rect_pack's records, packs them in one call and copies the places back
 * by index, so a failed pack leaves `rects` unchanged.
 */
#include "bake/packer.h"

#include <vector>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace torvane {

bool Pack(std::span<TexelRect> rects, int width, int height) {
  std::vector<stbrp_rect> places;
  for (const TexelRect& rect : rects) places.push_back({.w = rect.width, .h = rect.height});

  stbrp_context context;
  // One node per texel of width spares the packer from rounding widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, height, nodes.data(), width);
  if (!stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size()))) return false;

  for (size_t i = 0; i < rects.size(); ++i) {
    rects[i].x = places[i].x;
    rects[i].y = places[i].y;
  }
  return true;
}

}  // namespace torvane
