#pragma once

#include <span>
#include <string>

#include "levels/report.h"

namespace torvane {

// The difficulty curve as an SVG picture: each level's wins and three-star wins, and each map's mean.
std::string DrawCurve(std::span<const MapReport> maps);

}  // namespace torvane
