/*
 * Carries login events through to shared state and the screens. onFacebookEvent first runs
 * BeginLogin or CleanLogin, then unblocks the screens and opens a result window on those with
 * just_logined set. BeginLogin requests the picture and the id, and the id's answer starts
 * FbMemory when fb_recall is set.
 */
#include <utility>

#include "online/progress_recall.h"
#include "platform/json_answer.h"
#include "platform/social_network.h"
#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {
namespace {

std::string_view ResultKind(LoginEvent event) {
  switch (event) {
    case LoginEvent::kLoggedIn: return "login_success";
    case LoginEvent::kLoggedOut: return "logout";
    case LoginEvent::kCancelled: return "login_cancel";
    case LoginEvent::kFailed: return "login_fail";
  }
  // Reached when the event holds a value outside the four cases.
  return "login_unexpect";
}

void BeginLogin() {
  if (Config::map) Config::GetMe();
  Config::GetMyId();
  if (Config::menu) Config::menu->HideLoginButtons();
  if (Config::map) Config::map->SetFbConnected(true);
}

// The player's id stays, so that scores go on being posted under it.
void CleanLogin() {
  if (Config::map) Config::map->SetFbConnected(false);
  // The exchange leaves Config::frs empty before the first picture is taken down, and the old rows
  // live until the loop ends.
  for (const FriendRow& row : std::exchange(Config::frs, {})) {
    if (row.picture) row.picture->RemoveFromParent();
  }
  if (Config::map) Config::map->CleanLoginMap();
  Config::ava_tex = {};
}

}  // namespace

bool Config::IsFb() { return services->social.IsLoggedIn(); }

void Config::loginFacebook() {
  if (!IsFb()) services->social.LogIn("public_profile,user_friends");
}

void Config::LogoutFb() { services->social.LogOut(); }

void Config::onFacebookEvent(LoginEvent event) {
  if (event == LoginEvent::kLoggedIn) BeginLogin();
  if (event == LoginEvent::kLoggedOut) CleanLogin();

  // The list's type is spelled out because the three pointers differ in type and are converted to
  // their common base.
  for (SocialScreen* screen : std::initializer_list<SocialScreen*>{menu, map, lvl}) {
    if (!screen) continue;
    screen->RemoveBlock();
    if (!screen->just_logined) continue;
    if (event == LoginEvent::kLoggedIn) fb_recall = true;
    screen->CreateWindow(ResultKind(event));
  }
}

void Config::GetMe() {
  services->social.RequestGraph("me", "picture", lifetime, [](const std::string& answer) {
    const std::optional<std::string> url = PictureUrl(ParseAnswer(answer));
    if (!url) return;
    new_fb_icon = *url;
    if (map) map->CreatePlayerAva();
  });
}

void Config::GetMyId() {
  services->social.RequestOwnProfile(lifetime, [](const std::vector<SocialProfile>& profiles) {
    if (profiles.empty()) return;
    fb_id = profiles.front().id;
    my_so->Write(key::kFbId, fb_id);
    my_so->Flush();
    // The id must be stored first, because FbMemory sends Config::fb_id. Clearing the flag here
    // keeps a later GetMyId from starting another merge.
    if (std::exchange(fb_recall, false)) FbMemory();
  });
}

}  // namespace torvane
