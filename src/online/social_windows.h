#pragma once

#include <string_view>
#include <vector>

#include "shell/screen.h"

namespace torvane {

// The screens that show the windows around logging in. Not all show every one: the title cannot log out; only the
// level has something to say about a login event that it does not know; the level has nothing that explains logging
// in.
enum class SocialPlace { kTitle, kMap, kLevel };

// The kinds of those windows that a screen of that place shows: of "fb_info", "need_fb", "progress_upgraded", "logout"
// and the four "login_..." results, those that it has.
std::vector<std::string_view> SocialWindowKinds(SocialPlace place);

// Opens one of the windows around logging in that the title, the map and the level share, if the screens of that
// place show it. Any other kind opens nothing.
void OpenSocialWindow(Screen& screen, SocialPlace place, std::string_view kind);

// The contents of a window that only reports something: the string `text_id` and an OK button.
void BuildReport(WindowPattern& window, std::string_view text_id, std::string_view ok_control = "no");

// Gives a screen the actions of the buttons that log in, log out and invite.
void AddSocialControls(SocialScreen& screen);

}  // namespace torvane
