#include "soak/visits.h"

#include <algorithm>

#include <fmt/core.h>

#include "soak/world/player.h"

namespace torvane {
namespace {

struct ScreenWindows {
  std::string_view screen;
  std::vector<std::string_view> kinds;
};

std::vector<ScreenWindows> AllWindows() {
  return {{"title",
           {"fb_info", "login_cancel", "login_fail", "login_success", "login_unexpect", "need_fb", "notify_me",
            "post_fail", "post_offer", "post_success", "progress_upgraded", "wait_for_post"}},
          {"map", {"action_window", "adv_window",        "buff_buy",          "buff_info",      "buff_lock",
                   "buff_unlock",   "fb_info",           "gift_window",       "invite_friends", "locked_wall",
                   "login_cancel",  "login_fail",        "login_success",     "login_unexpect", "logout",
                   "need_fb",       "no_permission",     "not_full_hearts",   "notify_me",      "post_fail",
                   "post_offer",    "post_success",      "progress_upgraded", "rate_window",    "settings_panel",
                   "share_offer",   "share_offer_after", "start_level",       "unlocked_wall",  "wait_for_post"}},
          {"level",
           {"begin_level", "buy buff", "fail", "got_hearts", "invite_friends", "leave_level", "locked buff",
            "login_cancel", "login_fail", "login_success", "login_unexpect", "logout", "need_fb", "need_hearts",
            "notify_me", "progress_upgraded", "settings_panel", "use_instant_buff", "victory"}},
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

std::vector<std::string> Unvisited(const Tally& tally) {
  std::vector<std::string> names;
  for (const auto& [screen, kinds] : AllWindows()) {
    names.emplace_back(screen);
    for (const std::string_view kind : kinds) names.push_back(fmt::format("{}/{}", screen, kind));
  }
  std::erase_if(names, [&](const std::string& name) { return tally.contains(name); });
  return names;
}

}  // namespace torvane
