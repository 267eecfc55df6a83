#pragma once

#include <cstdint>

#include "soak/visits.h"

namespace torvane {

// The least that an episode runs.
inline constexpr int kEpisodeFrames = 20'000;

// Installs the game on a fresh device and maltreats it; everything follows from the seed. Returns what was visited, and
// the "frames" that were run. Throws when an invariant breaks or the game stays deaf. With `trace`, prints each deed.
Tally RunEpisode(std::uint64_t seed, bool trace);

}  // namespace torvane
