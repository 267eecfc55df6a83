/*
 * Gates effects and music by the switches in Config, keeps those switches in the store as 1 or -1,
 * and makes a flip of the music switch start or stop playback at once.
 */
#include "shell/sound.h"

#include "platform/audio.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr int kLoops = 1000;

int Stored(bool on) { return on ? 1 : -1; }

// Anything but 1 counts as off.
void Adopt(SaveKey<int> key, bool& on) { on = Config::my_so->Adopt(key, Stored(on)) == Stored(true); }

void Toggle(SaveKey<int> key, bool& on) {
  on = !on;
  Config::my_so->Write(key, Stored(on));
  Config::my_so->Flush();
}

}  // namespace

void PlayEffect(std::string_view name) {
  if (Config::sound) Config::services->audio.PlayEffect(name);
}

void PlayMusic(std::string_view name) {
  if (!Config::music) return;
  // Stands after the switch test, so that a call with music off cuts no effect short.
  StopSounds();
  Config::services->audio.PlayMusic(name, kLoops);
}

void StopSounds() { Config::services->audio.StopAll(); }

void AdoptSoundSwitch() { Adopt(key::kSound, Config::sound); }
void AdoptMusicSwitch() { Adopt(key::kMusic, Config::music); }

void ToggleSound() { Toggle(key::kSound, Config::sound); }

void ToggleMusic() {
  // The flip comes first because PlayMusic tests the switch.
  Toggle(key::kMusic, Config::music);
  if (Config::music) {
    PlayScreenMusic();
  } else {
    StopSounds();
  }
}

void PlayScreenMusic() {
  switch (Config::cur_screen) {
    case ScreenKind::kMenu: return PlayMusic(Config::fon_mus);
    case ScreenKind::kMap: return PlayMusic(Config::map_mus);
    case ScreenKind::kLevel: return PlayMusic(Config::lev_mus);
    // Leaves whatever is playing as it is.
    case ScreenKind::kSpin: return;
  }
}

}  // namespace torvane
