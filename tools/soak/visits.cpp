#include "soak/visits.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/core.h>

#include "online/social_windows.h"
#include "soak/world/player.h"

namespace torvane {
namespace {

struct ScreenWindows {
  std::string_view screen;
  std::vector<std::string_view> kinds;
  std::optional<SocialPlace> social = std::nullopt;  // Which of the windows around logging in it shows, if any.
};

// The windows around logging in are taken from the list that opens them, so that these cannot name one that a screen
// no longer shows. A test brings every screen and window named here to the front, as the game does.
std::vector<ScreenWindows> AllWindows() {
  return {
      {"title", {"notify_me", "post_fail", "post_offer", "post_success", "wait_for_post"}, SocialPlace::kTitle},
      {"map",
       {"action_window", "adv_window",        "buff_buy",     "buff_info",         "buff_lock",       "buff_unlock",
        "gift_window",   "invite_friends",    "locked_wall",  "no_permission",     "not_full_hearts", "notify_me",
        "post_fail",     "post_offer",        "post_success", "progress_upgraded", "rate_window",     "settings_panel",
        "share_offer",   "share_offer_after", "start_level",  "unlocked_wall",     "wait_for_post"},
       SocialPlace::kMap},
      {"level",
       {"begin_level", "buy buff", "fail", "got_hearts", "invite_friends", "leave_level", "locked buff", "need_hearts",
        "notify_me", "settings_panel", "use_instant_buff", "victory"},
       SocialPlace::kLevel},
      {"spin", {"notify_me"}},
      {"bank", {"notify_me"}},
      {"upgrade", {"confirmation", "shortage"}}};
}

}  // namespace

void Visits::Look() {
  std::erase_if(noted_, [](const auto& place) { return place.expired(); });
  Screen& screen = Config::main->FrontScreen();
  const std::string name(FrontScreenName());
  Note(screen, name);
  for (const auto& window : screen.winds.all()) Note(*window, name + "/" + window->kind);
  // The upgrade screen's two windows are not on a stack.
  if (const auto dialog = name == "upgrade" ? screen.Find("Dialog_window") : nullptr) {
    Note(*dialog, screen.Find("yes") ? "upgrade/confirmation" : "upgrade/shortage");
  }
}

void Visits::Note(DisplayObject& place, const std::string& name) {
  if (std::ranges::any_of(noted_, [&](const auto& noted) { return noted.lock().get() == &place; })) return;
  noted_.push_back(place.weak_from_this());
  ++tally_[name];
}

std::vector<std::string> AllPlaces() {
  std::vector<std::string> names;
  for (auto [screen, kinds, social] : AllWindows()) {
    if (social) std::ranges::copy(SocialWindowKinds(*social), std::back_inserter(kinds));
    std::ranges::sort(kinds);
    const auto repeated = std::ranges::unique(kinds);
    kinds.erase(repeated.begin(), repeated.end());
    names.emplace_back(screen);
    for (const std::string_view kind : kinds) names.push_back(fmt::format("{}/{}", screen, kind));
  }
  return names;
}

std::vector<std::string> Unvisited(const Tally& tally) {
  std::vector<std::string> names = AllPlaces();
  std::erase_if(names, [&](const std::string& name) { return tally.contains(name); });
  return names;
}

}  // namespace torvane
