/*
 * Plays music and effects through SDL_mixer, governed by whether the device is closed, open or
 * missing. While it is closed, PlayMusic only notes the tune, and OpenDevice starts it later;
 * PlayEffect opens the device itself. Effects stay cached until CloseDevice, whereas one tune at a
 * time streams from bytes kept beside it.
 */
#include "platform/sdl/sdl_audio.h"

#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/assets.h"
#include "platform/log.h"

namespace torvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAllChannels = -1;

SDL_RWops* Stream(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

// ALSA prints a dozen lines about a missing sound card, which to the player only means silence.
bool OpenMixerQuietly() {
  // The descriptor belongs to the whole process, so whatever other threads write to stderr until
  // it is restored is lost too.
  const int real_stderr = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  const bool opened = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  dup2(real_stderr, STDERR_FILENO);
  close(nowhere);
  close(real_stderr);
  if (opened) Mix_AllocateChannels(kEffectChannels);
  return opened;
}

}  // namespace

bool SdlAudio::OpenDevice() {
  if (device_ == Device::kClosed) {
    device_ = OpenMixerQuietly() ? Device::kOpen : Device::kMissing;
    if (device_ == Device::kMissing) log_.Write(fmt::format("no sound: {}", SDL_GetError()));
    // The exchange forgets the tune even when the device is missing, so it does not start at some
    // later opening.
    if (const auto tune = std::exchange(waiting_tune_, std::nullopt); tune && device_ == Device::kOpen) Start(*tune);
  }
  return device_ == Device::kOpen;
}

void SdlAudio::CloseDevice() {
  // A missing device becomes closed as well, which lets the next OpenDevice try again; only an
  // open one has anything to release.
  if (std::exchange(device_, Device::kClosed) != Device::kOpen) return;
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void SdlAudio::PlayMusic(std::string_view name, int loops) {
  if (device_ == Device::kClosed) waiting_tune_ = {std::string(name), loops};
  if (device_ == Device::kOpen) Start({std::string(name), loops});
}

void SdlAudio::Start(const Tune& tune) {
  // The old music still streams from `music_bytes_`, so it has to go before they are overwritten.
  music_.reset();
  music_bytes_ = ReadSound(tune.name);
  music_.reset(Mix_LoadMUS_RW(Stream(music_bytes_), SDL_TRUE));
  if (!music_ || Mix_PlayMusic(music_.get(), tune.loops) != 0) log_.Write(fmt::format("cannot play {}", tune.name));
}

void SdlAudio::PlayEffect(std::string_view name) {
  if (!OpenDevice()) return;
  Mix_Chunk* effect = Effect(name);
  if (!effect) return;
  // With every channel busy, the effect that has sounded longest gives way.
  const int free_channel = Mix_GroupAvailable(kAllChannels);
  Mix_PlayChannel(free_channel >= 0 ? free_channel : Mix_GroupOldest(kAllChannels), effect, 0);
}

void SdlAudio::StopAll() {
  // Comes before the device check, or a tune noted while closed would still start at the next
  // opening.
  waiting_tune_.reset();
  if (device_ != Device::kOpen) return;
  Mix_HaltMusic();
  Mix_HaltChannel(kAllChannels);
}

// A missing sound is no reason to end a game in progress.
std::string SdlAudio::ReadSound(std::string_view name) const {
  try {
    return assets_.Read(fmt::format("{}.ogg", name));
  } catch (const std::runtime_error& error) {
    log_.Write(error.what());
    return {};
  }
}

Mix_Chunk* SdlAudio::Effect(std::string_view name) {
  auto found = effects_.find(name);
  if (found == effects_.end()) {
    const std::string bytes = ReadSound(name);
    // A chunk is decoded in full here, so `bytes` may go afterwards. A failed load is cached as
    // null, which keeps a broken effect from being read and logged again at every play.
    found = effects_.emplace(name, Chunk(Mix_LoadWAV_RW(Stream(bytes), SDL_TRUE), Mix_FreeChunk)).first;
    if (!found->second) log_.Write(fmt::format("cannot play {}", name));
  }
  return found->second.get();
}

}  // namespace torvane
