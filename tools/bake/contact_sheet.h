#pragma once

#include "bake/files.h"

namespace torvane {

// Writes a PNG for each baked atlas into `gallery`, with every region cut out by its descriptor and labelled.
void WriteContactSheets(const fs::path& assets, const fs::path& gallery);

}  // namespace torvane
