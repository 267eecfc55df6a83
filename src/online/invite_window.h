#pragma once

#include "shell/screen.h"

namespace torvane {

inline constexpr std::string_view kInvitations = "invite_friends";

// Opens "invite_friends" for a player who is logged in, and "need_fb" for any other.
void OpenInvitations(SocialScreen& screen);

// Lays the rows of Config::all_friends anew into the invitation window, if `screen` has one open.
void RefillInvitations(Screen& screen);

}  // namespace torvane
