#pragma once

#include "bake/cache.h"

namespace torvane {

struct ArtPaths {
  fs::path art;       // The sources: a folder for each atlas, and landscapes/, parts/ and lib/.
  fs::path typeface;  // What the font is made from.
  fs::path assets;    // Receives the atlases, their descriptors and font.xml.
  fs::path roads;     // Receives map_N.txt, the level positions on each landscape.
};

// The folder that the script has filled. A script may import its neighbours and lib/, and read parts/.
fs::path RunScript(const fs::path& script, const fs::path& art, const Cache& cache);

// Runs the drawing scripts, renders every picture and packs the atlases, redoing only what has changed.
void BakeArt(const ArtPaths& paths, const Cache& cache);

}  // namespace torvane
