#pragma once

#include <cstdint>

namespace torvane {

struct SoakOptions {
  long long frames = 20'000'000;
  std::uint64_t first_seed = 1;
  int jobs = 1;
  bool slice = false;  // Too short a run to come by every window.
};

// Runs episodes of consecutive seeds, each in a process of its own, so that a crash, a leak or a hang is pinned to its
// seed. Prints the visits and the failures, and says whether all was well.
bool RunSoak(const SoakOptions& options);

}  // namespace torvane
