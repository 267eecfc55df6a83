#pragma once

#include <string_view>

namespace torvane {

// Plays the baked sounds by name ("title_fon", "cli_snd"). Without a sound device every call is silently accepted.
class Audio {
 public:
  virtual ~Audio() = default;

  // Plays a tune from its start, `loops` times over, in place of the one playing.
  virtual void PlayMusic(std::string_view name, int loops) = 0;
  // Plays an effect once, over whatever else is sounding.
  virtual void PlayEffect(std::string_view name) = 0;
  virtual void StopAll() = 0;
  // Mixes the game with other applications' sound and obeys the silent switch, on devices that have the choice.
  virtual void UseAmbientMode() = 0;
};

}  // namespace torvane
