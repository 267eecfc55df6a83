#pragma once

#include <cstdint>

namespace torvane {

// Plays from a fresh install until the last level is won, by touches alone, and prints what was met on the way. Throws
// when an invariant breaks or the way is barred.
void RunCampaign(std::uint64_t seed);

}  // namespace torvane
