#pragma once

#include <span>
#include <string>
#include <vector>

#include "levels/report.h"

namespace torvane {

// One line for each way in which the levels are too hard, too easy or too slow. None means that they may ship.
std::vector<std::string> FindBreaches(std::span<const MapReport> maps);

}  // namespace torvane
