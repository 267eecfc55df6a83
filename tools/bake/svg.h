#pragma once

#include <string>

#include "bake/atlas.h"
#include "bake/cache.h"

namespace torvane {

// An SVG file, and the source to blame for it: itself, or the script that wrote it.
struct Drawing {
  fs::path svg;
  fs::path source;
};

// Renders a drawing at its density, unless the cache has it. Its includes are relative to `art`.
Picture RenderDrawing(const Drawing& drawing, const fs::path& art, const Cache& cache);

// Renders a document of `width` x `height` units. It can refer to files in `folder` and below.
Bitmap RenderSvg(const std::string& svg, const fs::path& folder, double width, double height, double density);

}  // namespace torvane
