#pragma once

#include <string_view>

#include "shell/screen.h"

namespace torvane {

// Opens one of the windows around logging in that the title, the map and the level share: "fb_info", "need_fb",
// "progress_upgraded", "logout" and the four "login_..." results. Any other kind opens nothing.
void OpenSocialWindow(Screen& screen, std::string_view kind);

// The contents of a window that only reports something: the string `text_id` and an OK button.
void BuildReport(WindowPattern& window, std::string_view text_id, std::string_view ok_control = "no");

// Gives a screen the actions of the buttons that log in, log out and invite.
void AddSocialControls(SocialScreen& screen);

}  // namespace torvane
