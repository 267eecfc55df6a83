/*
 * Decides which window's list a drag moves. ListWindow walks the screen's windows from the newest
 * back, ListIn finds the list inside the chosen one, and FollowInListWindow joins the two and
 * passes the touch on.
 */
#include "online/list_window.h"

#include <algorithm>

#include "online/invite_window.h"
#include "online/score_panel.h"
#include "shell/screens.h"

namespace torvane {

WindowPattern* FindRating(const WindowStack& winds) {
  const auto& all = winds.all();
  const auto rating = std::find_if(all.rbegin(), all.rend(), [](const Ref<WindowPattern>& window) {
    // A panel that is already closing is passed over in favour of an older one.
    return !window->IsClosing() && dynamic_cast<const ScorePanel*>(window->pic_cont.get());
  });
  return rating == all.rend() ? nullptr : rating->get();
}

WindowPattern* ListWindow(const Screen& screen) {
  // On any screen but the map the top window is chosen even without a list, so callers must expect
  // null from ListIn.
  const bool any_window = !dynamic_cast<const MapScreen*>(&screen);
  const auto& all = screen.winds.all();
  for (auto window = all.rbegin(); window != all.rend(); ++window) {
    // Only its close button closes the invitation window.
    if ((*window)->kind == kInvitations && (*window)->IsClosing()) return FindRating(screen.winds);
    if (any_window || ListIn(**window)) return window->get();
  }
  return nullptr;
}

ScrollList* ListIn(const WindowPattern& window) {
  if (const auto* panel = dynamic_cast<const ScorePanel*>(window.pic_cont.get())) return &panel->list();
  return window.Find<ScrollList>("scroll_cont").get();
}

ScrollList* FollowInListWindow(const Screen& screen, const Touch& touch, ScrollList::Grip grip) {
  const WindowPattern* window = ListWindow(screen);
  ScrollList* list = window ? ListIn(*window) : nullptr;
  if (list) list->Follow(touch, grip);
  return list;
}

}  // namespace torvane
