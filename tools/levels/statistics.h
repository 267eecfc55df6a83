#pragma once

#include <algorithm>
#include <vector>

namespace torvane {

// The value that about `share` of the others lie below. There must be at least one.
template <typename T>
T Quantile(std::vector<T> values, double share) {
  const auto last = std::ssize(values) - 1;
  const auto place = values.begin() + std::clamp<decltype(+last)>(static_cast<int>(share * values.size()), 0, last);
  std::ranges::nth_element(values, place);
  return *place;
}

}  // namespace torvane
