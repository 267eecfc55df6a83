#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "platform/audio.h"

namespace torvane {

class Assets;
class Log;

// Plays the assets "<name>.ogg". Tunes are decoded as they play; an effect is decoded once, when first heard.
class SdlAudio final : public Audio {
 public:
  SdlAudio(const Assets& assets, Log& log);
  ~SdlAudio() override;

  void PlayMusic(std::string_view name, int loops) override;
  void PlayEffect(std::string_view name) override;
  void StopAll() override;
  // A desktop always mixes the game with other sound, and has no silent switch.
  void UseAmbientMode() override {}

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  std::string ReadSound(std::string_view name) const;
  Mix_Chunk* Effect(std::string_view name);

  const Assets& assets_;
  Log& log_;
  bool has_device_;
  std::string music_bytes_;  // What `music_` streams from.
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::map<std::string, Chunk, std::less<>> effects_;
};

}  // namespace torvane
