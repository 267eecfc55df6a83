#pragma once

#include "bake/atlas.h"
#include "bake/cache.h"

namespace torvane {

// The bitmap font "specnum": its glyph page, which becomes the region "font", and its AngelCode description.
// The description measures in stage units, whatever the page's density.
struct BakedFont {
  Picture page;
  fs::path description;
};

BakedFont BakeFont(const fs::path& typeface, const Cache& cache);

}  // namespace torvane
