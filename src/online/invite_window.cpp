#include "online/invite_window.h"

#include <algorithm>
#include <cmath>

#include "online/friend_data.h"
#include "online/friend_name.h"
#include "online/list_window.h"
#include "shell/config.h"
#include "shell/screens.h"
#include "shell/scroll_list.h"

namespace torvane {
namespace {

constexpr std::string_view kKind = kInvitations;
constexpr Vec2 kSize{800, 712};
constexpr double kListTop = 50 - kSize.y / 2;
constexpr double kButtonsY = kSize.y / 2 - 35;  // On a sill over the frame, clear of the list.
constexpr double kRowScale = 1.2;

// As many whole rows as fit between the list's top and the sill show at a time, so that none lies half under the
// buttons; the list scrolls to bring the others into that room.
double ListHeight(const Image& sill) {
  const double pitch = kInviteRowPitch.y * kRowScale;
  const double gap = pitch - Config::atlas["invite_tab"].Height() * kRowScale;
  const double room = sill.Bounds().y - kListTop;
  return std::floor((room + gap) / pitch) * pitch - gap;
}

// The window is smallest with the device upright, where it shrinks to the stage's width. The names are sized for
// that, so that they stay readable when the device turns. Only the whole window has its final width.
void FitNames(const WindowPattern& window) {
  const Rect bounds = window.LocalBounds();
  const double upright_space = static_cast<double>(kStageHeight) * std::min(Config::ScreenWidth, Config::ScreenHeight) /
                               std::max(Config::ScreenWidth, Config::ScreenHeight);
  const double window_scale =
      std::min(Config::wind_scale_port, upright_space / (2 * std::max(-bounds.x, bounds.Right())));
  for (const Ref<FriendData>& row : Config::all_friends) row->FitName(kSmallestTextSize / (kRowScale * window_scale));
}

void Fill(ScrollList& list) {
  list.scroll_body->RemoveChildren();
  list.scroll_body->MoveTo({0, 0});
  Config::CleanInviteScroll();
  Config::CreateInvite(*list.scroll_body);
  list.x = -list.scroll_body->Width() / 2;
}

// A touch on a row is a tap that flips it, unless it has dragged a list: this one, or another window's that has taken
// the list role from this one.
void TouchRow(const Screen& screen, ScrollList::Grip grip, const Touch& touch) {
  const WindowPattern* window = ListWindow(screen);
  const ScrollList* dragged = window ? ListIn(*window) : nullptr;
  auto* row = dynamic_cast<FriendData*>(touch.target->Parent());
  if (row && touch.phase == TouchPhase::kEnded && !(dragged && dragged->IsDragged())) row->SetSelect(!row->selected());
  FollowInListWindow(screen, touch, grip);
}

void BuildInvitations(WindowPattern& window, Screen& screen) {
  ScrollList& list = *window.Add<ScrollList>();
  list.y = kListTop;
  list.scroll_body->SetScale(kRowScale);
  const ScrollList::Grip grip =
      &screen == Config::lvl ? ScrollList::Grip::kAfterWholeSlack : ScrollList::Grip::kAfterSlack;
  list.OnTouch(list, [&screen, grip](const Touch& touch) { TouchRow(screen, grip, touch); });
  Fill(list);

  const double height = ListHeight(*window.AddPicture("invite_sill", {.at = {0, kButtonsY}}));
  list.SetClip({0, 0, kSize.x, height}, ScrollList::Axis::kVertical, height);
  window.AddButton("select_all_invites", Config::Text("select_all"),
                   {.at = {-130, kButtonsY}, .picture = "low_green_btn"});
  window.AddButton("send_invites", Config::Text("send_invite"), {.at = {130, kButtonsY}, .picture = "low_green_btn"});
  window.AddCloseCross("close_inviter");
  FitNames(window);
  screen.controls.Add(
      {{"select_all_invites",
        [all_selected = true](DisplayObject&) mutable { Config::SelectAllInvites(all_selected = !all_selected); }},
       {"send_invites", [](DisplayObject&) { Config::InviteFb(); }},
       {"close_inviter", screen.CloseAction()}});

  // A window opened while this one was fading has taken the rows over.
  window.on_disposed = [&screen] {
    if (!screen.winds.Find(kKind)) Config::CleanInviteScroll();
  };
}

}  // namespace

void OpenInvitations(SocialScreen& screen) {
  if (!Config::IsFb()) return screen.CreateWindow("need_fb");
  if (screen.winds.Find(kKind)) return;
  const auto build = [&screen](WindowPattern& window) { BuildInvitations(window, screen); };
  screen.winds.Open(kKind, build, kSize);
}

void RefillInvitations(Screen& screen) {
  if (WindowPattern* window = screen.winds.Find(kKind)) {
    Fill(*window->Find<ScrollList>("scroll_cont"));
    FitNames(*window);
  }
}

}  // namespace torvane
