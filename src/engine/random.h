#pragma once

#include <cstdint>

namespace torvane {

// A stream of random numbers (SplitMix64). One seed gives the same stream with every compiler and on every device.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t NextBits() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  // Uniform in [0, 1).
  double Next() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }
  // Uniform in [low, high).
  double Between(double low, double high) { return low + (high - low) * Next(); }
  // Uniform over 0 to count - 1.
  int Below(int count) { return static_cast<int>(Next() * count); }

 private:
  std::uint64_t state_;
};

}  // namespace torvane
