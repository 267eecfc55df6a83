#pragma once

#include <span>

#include "bake/bitmap.h"

namespace torvane {

// Gives the rectangles places within `width` x `height`, none overlapping; false when they do not all fit.
// The same sizes in the same order always get the same places.
bool Pack(std::span<TexelRect> rects, int width, int height);

}  // namespace torvane
