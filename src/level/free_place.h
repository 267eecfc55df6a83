#pragma once

#include <optional>
#include <span>

#include "engine/geometry.h"

namespace torvane {

// The place nearest to `wanted` for a figure, such that it lies within `room` and a little apart from every obstacle.
// Its `parts` are given as they lie when it is placed at the origin.
std::optional<Vec2> NearestFreePlace(Vec2 wanted, std::span<const Rect> parts, std::span<const Rect> obstacles,
                                     const Rect& room);

}  // namespace torvane
