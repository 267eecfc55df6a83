#pragma once

#include "bake/cache.h"

namespace torvane {

struct SitePaths {
  fs::path sources;  // Drawing scripts, in the folders where their pictures belong.
  fs::path art;      // The game's drawings, whose lib/ and parts/ the scripts use.
  fs::path site;     // Receives the pictures.
};

// Renders the pictures of the local server's site. A drawing's name, such as "banner.png" or "15.jpg", is its file's.
void BakeSite(const SitePaths& paths, const Cache& cache);

}  // namespace torvane
