#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL_mixer.h>

#include "platform/audio.h"

namespace torvane {

class Assets;
class Log;

// Plays the assets "<name>.ogg". Tunes are decoded as they play; an effect is decoded once, when first heard.
class SdlAudio final : public Audio {
 public:
  SdlAudio(const Assets& assets, Log& log) : assets_(assets), log_(log) {}
  ~SdlAudio() override { CloseDevice(); }

  // Whether there is a device to play on. Opening one can be slow, so a tune waits for this call, and only an effect
  // makes it itself. A device that is missing is not tried again until a close.
  bool OpenDevice();
  // An open device goes on mixing silence, which a game in the background should not spend power on.
  void CloseDevice();

  void PlayMusic(std::string_view name, int loops) override;
  void PlayEffect(std::string_view name) override;
  void StopAll() override;
  // A desktop always mixes the game with other sound, and has no silent switch.
  void UseAmbientMode() override {}

 private:
  enum class Device { kClosed, kOpen, kMissing };
  struct Tune {
    std::string name;
    int loops;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  void Start(const Tune& tune);
  std::string ReadSound(std::string_view name) const;
  Mix_Chunk* Effect(std::string_view name);

  const Assets& assets_;
  Log& log_;
  Device device_ = Device::kClosed;
  std::optional<Tune> waiting_tune_;
  std::string music_bytes_;  // What `music_` streams from.
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::map<std::string, Chunk, std::less<>> effects_;
};

}  // namespace torvane
