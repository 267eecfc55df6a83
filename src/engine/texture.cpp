/*
 * Builds regions that share ownership of their texture, covering all of it or a given rectangle.
 */
#include "engine/texture.h"

#include <utility>

namespace torvane {

Region::Region(std::shared_ptr<const Texture> whole) : texture(std::move(whole)) {
  // A null texture leaves the region empty.
  if (texture) texels = {0, 0, texture->width(), texture->height()};
}

Region::Region(std::shared_ptr<const Texture> texture, Rect texels, bool rotated, double density)
    : texture(std::move(texture)), texels(texels), rotated(rotated), density(density) {}

}  // namespace torvane
