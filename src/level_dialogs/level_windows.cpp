/*
 * Opens a window by its name. CreateWindow looks the name up in a table of builders and sizes, and
 * passes on the names it doesn't find there to the social windows.
 */
#include "level_dialogs/level_windows.h"

#include <algorithm>
#include <array>

#include "level/level_manager.h"
#include "online/social_windows.h"
#include "shell/settings_window.h"

namespace torvane {
namespace {

constexpr Vec2 kNarrowWindow{470, 544};

struct WindowKind {
  std::string_view name;
  void (*build)(WindowPattern&, LevelManager&);
  Vec2 size = kDefaultWindowSize;
};

// Names are compared exactly, spaces and underscores included. The count must follow the list: a
// spare slot would have an empty name and a null build.
constexpr std::array<WindowKind, 10> kWindowKinds = {{
    {"begin_level", BuildBeginLevel, kNarrowWindow},
    {"leave_level", BuildLeaveLevel},
    {"victory", BuildVictory, kNarrowWindow},
    {"fail", BuildFail},
    {"need_hearts", BuildNeedHearts},
    {"got_hearts", BuildGotHearts},
    {"locked buff", BuildLockedBuff},
    {"buy buff", BuildBuyBuff},
    {"use_instant_buff", BuildUseInstantBuff},
    {"settings_panel", [](WindowPattern& window, LevelManager&) { BuildSettings(window, "fb_login_btn"); }},
}};

}  // namespace

void LevelManager::CreateWindow(std::string_view kind) {
  const auto* own = std::ranges::find(kWindowKinds, kind, &WindowKind::name);
  if (own == kWindowKinds.end()) return OpenSocialWindow(*this, SocialPlace::kLevel, kind);
  // Capturing the pointer is enough, as the table it points into lasts as long as the program.
  const auto build = [this, own](WindowPattern& window) { own->build(window, *this); };
  winds.Open(kind, build, own->size);
}

}  // namespace torvane
