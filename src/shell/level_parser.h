#pragma once

#include "shell/data_element.h"
#include "shell/level_data.h"

namespace torvane {

// Reads and checks a <quad>.
LevelData ParseLevel(const DataElement& quad);

}  // namespace torvane
