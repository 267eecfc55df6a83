#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace torvane {

// For counts that come from saves or downloaded data, which may hold any number.
constexpr int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, -Limits::max(), Limits::max()));
}

}  // namespace torvane
