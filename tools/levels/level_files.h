#pragma once

#include <map>
#include <string>

#include "shell/level_data.h"

namespace torvane {

// Writes the limits and star marks of these levels, given by global number, into the level files of a folder. Every
// other line stays as it is.
void WriteTunedValues(const std::string& folder, const std::map<int, LevelData>& levels);

}  // namespace torvane
