// The map's windows by kind, and the controls that mean the same whichever window holds them. A control that depends
// on what its window is about gets its action when that window opens.

#include <algorithm>
#include <array>

#include "map/map_manager.h"
#include "map_dialogs/action_window.h"
#include "map_dialogs/advert_window.h"
#include "map_dialogs/booster_windows.h"
#include "map_dialogs/gate_windows.h"
#include "map_dialogs/hearts_window.h"
#include "map_dialogs/share_windows.h"
#include "map_dialogs/start_window.h"
#include "online/social_windows.h"
#include "shell/buff_btn.h"
#include "shell/config.h"
#include "shell/progress.h"
#include "shell/settings_window.h"

namespace torvane {
namespace {

// The map's social button stands left of the middle, under the sound and music switches.
void OpenSettings(MapManager& map) {
  map.winds.Open("settings_panel", [](WindowPattern& window) {
    BuildSettings(window, "fb_login");
    // Either button may be absent from the window, so each is looked up and moved only if found.
    // Both get the same place.
    for (const std::string_view control : {"fb_login", "fb_logout_btn"}) {
      if (const auto button = window.Find<Button>(control)) button->MoveTo({-140, 158});
    }
  });
}

void OpenNoPermission(MapManager& map) {
  map.winds.Open("no_permission", [](WindowPattern& window) {
    window.AddText("locked_level", {.at = {0, -80}, .box = {520, 190}});
    window.AddOkButton("no", 90, 25);
  });
}

void OpenProgressUpgraded(MapManager& map) {
  map.winds.Open("progress_upgraded",
                 [](WindowPattern& window) { BuildReport(window, "fb_recalled", "accept_recall"); });
}

// Pairs a window's name with the function that opens it. That function receives nothing but the
// map, so a window about a particular level, such as a gate's, cannot be listed this way.
struct WindowKind {
  std::string_view kind;
  void (*open)(MapManager&);
};

constexpr std::array<WindowKind, 8> kWindowKinds = {{{"settings_panel", OpenSettings},
                                                     {"no_permission", OpenNoPermission},
                                                     {"not_full_hearts", OpenHeartsWindow},
                                                     {"action_window", OpenActionWindow},
                                                     {"adv_window", OpenAdvertWindow},
                                                     {"share_offer", OpenShareOffer},
                                                     {"share_offer_after", OpenShareOfferAfter},
                                                     {"progress_upgraded", OpenProgressUpgraded}}};

}  // namespace

// Asks three owners in turn: the table, the gift's results, and last the social windows, which get
// whatever name is left. A name in the table therefore hides the same name further on. "need_fb",
// for example, is not in the table, so it goes to `post_gift_` first and reaches OpenSocialWindow
// only if OpenResult returns false.
void MapManager::CreateWindow(std::string_view kind) {
  if (const auto* own = std::ranges::find(kWindowKinds, kind, &WindowKind::kind); own != kWindowKinds.end()) {
    own->open(*this);
  } else if (!post_gift_->OpenResult(kind)) {
    OpenSocialWindow(*this, SocialPlace::kMap, kind);
  }
}

void MapManager::AddWindowControls() {
  const auto quit = [this](DisplayObject& icon) {
    Pop(icon);
    Config::from_title = true;
    Leave("from_map_to_menu");
  };
  const auto accept_recall = [this](DisplayObject& button) {
    winds.FadeWindow(button);
    // The map number is read at the tap, not when the controls are added, so it is the one that a
    // recall of progress has left there.
    GoToMap(Config::cur_map);
  };
  // The cast to a reference throws std::bad_cast for anything but a BuffBtn, so no other kind of
  // control on the map may carry the name "buff".
  controls.Add({{"buff", [this](DisplayObject& button) { OpenBoosterWindow(*this, dynamic_cast<BuffBtn&>(button)); }},
                {"buff_ok", CloseAction()},
                {"buff_unlock_ok", CloseAction()},
                {"close_gift_base", CloseAction()},
                {"quit_btn", quit},
                {"accept_recall", accept_recall}});
  AddSwitchControls(*this);
  AddSocialControls(*this);
}

// The order of the tests matters. A gate level that is not open yet brings "no_permission" and
// never reaches TapGate, so nothing is saved for that gate until its level is open. Only a level
// that is open and has no wall is offered directly.
void MapManager::TapLevel(int level) {
  if (!ProgressOf(shown_.cur_map, level).open) {
    CreateWindow("no_permission");
  } else if (shown_.Level(level).wall) {
    TapGate(*this, level);
  } else {
    OfferLevel(*this, level);
  }
}

}  // namespace torvane
