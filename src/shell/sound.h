#pragma once

#include <string_view>

namespace torvane {

// Plays an effect once, if effects are switched on.
void PlayEffect(std::string_view name);

// If music is switched on, stops every sound and loops a tune from its start.
void PlayMusic(std::string_view name);

void StopSounds();

// Read a switch from the store.
void AdoptSoundSwitch();
void AdoptMusicSwitch();

// Flip a switch and save it at once. Music that comes on starts the current screen's tune afresh.
void ToggleSound();
void ToggleMusic();

// Starts the current screen's tune, if it has one.
void PlayScreenMusic();

}  // namespace torvane
