#pragma once

#include "bake/cache.h"

namespace torvane {

struct SoundPaths {
  fs::path scores;       // ABC scores, in tunes/ and effects/.
  fs::path instruments;  // A General MIDI sound font.
  fs::path assets;       // Receives an Ogg for each score.
};

// Renders the scores that have changed. All tunes get the same loudness and loop without a gap. An effect ends when
// it has died away, and its line "%%loudness <dB>" gives the RMS level of its loudest moment.
void BakeSound(const SoundPaths& paths, const Cache& cache);

}  // namespace torvane
