/*
 * Opens the windows around logging in and wires the buttons that log in, log out and invite. One
 * table says which kinds a title, map or level shows, and both SocialWindowKinds and
 * OpenSocialWindow consult it, so a screen is never told of a kind that it would then refuse.
 * OpenSocialWindow picks the builder by kind, and AddSocialControls gives the buttons in those
 * windows their actions.
 */
#include "online/social_windows.h"

#include <algorithm>
#include <array>

#include "online/invite_window.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr TextStyle kMessage{.at = {0, -80}, .box = {450, 190}, .size = 30};
constexpr double kButtonY = 120;

struct SocialWindow {
  std::string_view kind;
  std::string_view report;  // The text of a window that only reports something; empty for one built otherwise.
  bool on_title = true;
  bool on_map = true;
  bool on_level = true;
};

// The order here is the order that SocialWindowKinds returns. Only "fb_info" and "need_fb" lack a
// report, and each has a builder of its own; another entry without one would open with an empty
// text id.
constexpr std::array<SocialWindow, 8> kSocialWindows = {
    {{.kind = "fb_info", .on_level = false},
     {.kind = "need_fb"},
     {.kind = "login_success", .report = "you_logined"},
     {.kind = "login_fail", .report = "login_failed"},
     {.kind = "login_cancel", .report = "you_canceled"},
     {.kind = "login_unexpect", .report = "login_unexp", .on_title = false, .on_map = false},
     {.kind = "logout", .report = "you_logged_out", .on_title = false},
     {.kind = "progress_upgraded", .report = "fb_recalled"}}};

bool IsShownOn(const SocialWindow& window, SocialPlace place) {
  switch (place) {
    case SocialPlace::kTitle: return window.on_title;
    case SocialPlace::kLevel: return window.on_level;
    case SocialPlace::kMap: return window.on_map;
  }
  // Reached only by a value outside the enumeration.
  return false;
}

// Says what logging in is good for.
void BuildFbInfo(WindowPattern& window) {
  window.AddPicture("info_pic_1", {.at = {-190, 20}});
  window.AddText("save_progress", {.at = {115, -170}, .box = {360, 100}, .size = 36});
  window.AddText("fb_info_mes", {.at = {120, -10}, .box = {350, 200}, .size = 24});
  window.AddCloseCross("no");
  window.AddButton("fb_connect_btn", Config::Text("fb_connect"), {.at = {120, 165}, .picture = "new_blue_btn"})
      ->SetLabelArea({50, 0, 215, 76});
}

// Shown in place of something that takes a login.
void BuildNeedFb(WindowPattern& window) {
  window.AddText("you_need_fb", kMessage);
  window.AddCloseCross("no");
  window.AddButton("fb_connect_btn", Config::Text("fb_connect"), {.at = {0, kButtonY}});
}

}  // namespace

void BuildReport(WindowPattern& window, std::string_view text_id, std::string_view ok_control) {
  window.AddText(text_id, kMessage);
  window.AddOkButton(ok_control, kButtonY);
}

// The views point at literals in the table, so they stay valid for the whole run.
std::vector<std::string_view> SocialWindowKinds(SocialPlace place) {
  std::vector<std::string_view> kinds;
  for (const SocialWindow& window : kSocialWindows) {
    if (IsShownOn(window, place)) kinds.push_back(window.kind);
  }
  return kinds;
}

void OpenSocialWindow(Screen& screen, SocialPlace place, std::string_view kind) {
  const auto* window = std::ranges::find(kSocialWindows, kind, &SocialWindow::kind);
  // The end test comes first because an unknown kind leaves nothing to dereference.
  if (window == kSocialWindows.end() || !IsShownOn(*window, place)) return;
  if (kind == "fb_info") {
    screen.winds.Open(kind, BuildFbInfo, {695, 536});
  } else if (kind == "need_fb") {
    screen.winds.Open(kind, BuildNeedFb);
  } else {
    screen.winds.Open(kind, [text_id = window->report](WindowPattern& pattern) { BuildReport(pattern, text_id); });
  }
}

void AddSocialControls(SocialScreen& screen) {
  // A window can be older than the login state. The overlay goes up only when an answer will come to take it down.
  const auto log_in = [&screen](DisplayObject& button) {
    // The window fades even for a player who is already logged in, so a stale one still closes.
    screen.winds.FadeWindow(button);
    if (Config::IsFb()) return;
    screen.CreateBlock("fb_block");
    // Set before the call, so that an answer arriving during it would already find the flag.
    screen.just_logined = true;
    Config::loginFacebook();
  };
  const auto log_out = [&screen](DisplayObject& button) {
    screen.winds.FadeWindow(button);
    if (!Config::IsFb()) return;
    screen.CreateBlock("fb_block");
    Config::LogoutFb();
  };
  // The actions hold a reference to the screen, so they must not outlive it.
  screen.controls.Add({{"fb_connect_btn", log_in},
                       {"fb_login_btn", log_in},
                       {"fb_login", log_in},
                       {"fb_logout_btn", log_out},
                       {"init_invite", [&screen](DisplayObject&) { OpenInvitations(screen); }}});
}

}  // namespace torvane
