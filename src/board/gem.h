#pragma once

#include <string_view>

namespace torvane {

// A gem's power is the number of cells that were merged to make it.
inline constexpr int kPlainGem = 1;
inline constexpr int kLineGem = 4;
inline constexpr int kSmallBomb = 5;
inline constexpr int kChaserGem = 6;
inline constexpr int kBigBomb = 7;  // Or more.

// The kind of the type chaser gem.
inline constexpr int kColourless = -1;

// What travels with a gem when it is swapped or falls.
struct GemTraits {
  // The gem's picture in the level atlas.
  std::string_view Look() const;

  friend bool operator==(const GemTraits&, const GemTraits&) = default;

  int type = 0;
  int power = kPlainGem;
  int explode = 0;       // The charge of a merge that took in special gems.
  bool special = false;  // A special item.
};

}  // namespace torvane
