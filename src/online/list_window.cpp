#include "online/list_window.h"

#include <algorithm>

#include "online/invite_window.h"
#include "online/score_panel.h"

namespace torvane {

WindowPattern* FindRating(const WindowStack& winds) {
  const auto& all = winds.all();
  const auto rating = std::find_if(all.rbegin(), all.rend(), [](const Ref<WindowPattern>& window) {
    return !window->IsClosing() && dynamic_cast<const ScorePanel*>(window->pic_cont.get());
  });
  return rating == all.rend() ? nullptr : rating->get();
}

WindowPattern* ListWindow(const WindowStack& winds) {
  if (winds.IsEmpty()) return nullptr;
  WindowPattern& top = *winds.all().back();
  // Only its close button closes the invitation window.
  if (top.kind == kInvitations && top.IsClosing()) return FindRating(winds);
  return &top;
}

ScrollList* ListIn(const WindowPattern& window) {
  if (const auto* panel = dynamic_cast<const ScorePanel*>(window.pic_cont.get())) return &panel->list();
  return window.Find<ScrollList>("scroll_cont").get();
}

ScrollList* FollowInListWindow(const WindowStack& winds, const Touch& touch, ScrollList::Grip grip) {
  const WindowPattern* window = ListWindow(winds);
  ScrollList* list = window ? ListIn(*window) : nullptr;
  if (list) list->Follow(touch, grip);
  return list;
}

}  // namespace torvane
