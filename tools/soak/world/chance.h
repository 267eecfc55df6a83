#pragma once

#include <iterator>

#include "engine/random.h"

namespace torvane {

inline bool OneIn(Random& random, int count) { return random.Below(count) == 0; }

// The list must not be empty.
const auto& AnyOf(Random& random, const auto& list) {
  return std::begin(list)[random.Below(static_cast<int>(std::size(list)))];
}

}  // namespace torvane
