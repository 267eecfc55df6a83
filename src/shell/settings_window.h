#pragma once

#include <string_view>

#include "shell/screen.h"

namespace torvane {

// The contents of "settings_panel": the three switches, "quit_btn", and the social button, which is named
// `login_control` while the player is logged out and "fb_logout_btn" otherwise.
void BuildSettings(WindowPattern& window, std::string_view login_control);

// Gives a screen the actions of the sound, music and language switches.
void AddSwitchControls(Screen& screen);

}  // namespace torvane
