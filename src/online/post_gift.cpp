/*
 * Runs the wait between sharing a post and receiving its gift, with the windows around it. The
 * constructor restores the countdown from Config, CreatePostTime starts it afresh, and
 * UpdatePostCd counts it down until RunPostReward grants the gift. Each change of state is
 * followed by ShowState, which brings the screen's view into line.
 */
#include "online/post_gift.h"

#include <algorithm>
#include <vector>

#include "online/social_windows.h"
#include "shell/config.h"
#include "shell/countdown.h"
#include "shell/rewards.h"

namespace torvane {
namespace {

constexpr std::string_view kCountdown = "temp_timer";
constexpr double kButtonY = 160;

void AddMessage(WindowPattern& window, std::string_view text_id) {
  window.AddText(text_id, {.at = {0, -155}, .box = {580, 140}, .size = 34});
}

// The label starts blank; UpdatePostCd finds it by this name and fills it at the next step.
void AddCountdown(WindowPattern& window) { window.AddLabel("", {.box = {480, 110}, .size = 80})->name = kCountdown; }

void AddShareButton(WindowPattern& window, double x) {
  window.AddButton("gift_post", Config::Text("send_gift_post"), {.at = {x, kButtonY}});
}

void BuildPostOffer(WindowPattern& window) {
  std::vector<RowItem> items;
  for (const RewardItem& item : Config::locs->post_gift) {
    if (item.IsKnown()) items.push_back({IconOf(item), std::to_string(item.cnt)});
  }
  AddMessage(window, "post_offer_txt");
  AddItemRow(window, items, {.top = -70, .shrink_to_fit = true});
  window.AddCloseCross("no");
  AddShareButton(window, 0);
}

void BuildWaitForPost(WindowPattern& window) {
  AddMessage(window, "post_waiter");
  AddCountdown(window);
  window.AddOkButton("no", kButtonY)->x = -140;
  AddShareButton(window, 140);
}

void BuildPostSuccess(WindowPattern& window) {
  AddMessage(window, "post_good");
  AddCountdown(window);
  window.AddOkButton("no", kButtonY);
}

// Sets Config and the saved copy from the same value, then flushes once for both flags.
void SavePostState(bool wait, bool gifted) {
  Config::my_so->Write(key::kPostWait, Config::post_wait = wait);
  Config::my_so->Write(key::kPostGifted, Config::post_gifted = gifted);
  Config::my_so->Flush();
}

}  // namespace

PostGift::PostGift(SocialScreen& screen, View view) : screen_(screen), view_(std::move(view)) {
  wait_post_ = Config::post_wait && !Config::post_gifted;
  // Time spent away counts towards the wait. With a timer of 86,400 seconds and 100,000 gone by,
  // the result is held at 0, and the first UpdatePostCd grants the gift.
  post_time_left_ = std::max<std::int64_t>(Config::post_timer - Config::SecondsSince(Config::post_time), 0);
  // The action keeps a pointer to this object, which must stay alive and in place for as long as
  // the button can be tapped.
  screen.controls.Add({{"gift_post", [this](DisplayObject&) { Share(); }}});
  ShowState();
}

void PostGift::OpenOffer() {
  if (wait_post_) {
    screen_.winds.Open("wait_for_post", BuildWaitForPost);
  } else {
    screen_.winds.Open("post_offer", BuildPostOffer);
  }
}

bool PostGift::OpenResult(std::string_view kind) {
  if (kind == "post_success") {
    screen_.winds.Open(kind, BuildPostSuccess);
  } else if (kind == "post_fail") {
    screen_.winds.Open(kind, [](WindowPattern& window) { BuildReport(window, "post_bad"); });
  } else {
    return false;
  }
  return true;
}

void PostGift::CreatePostTime() {
  screen_.winds.CloseWindsSlow();
  // "wait_for_post" can still be open, share button and all, after the gift has come.
  if (Config::post_gifted) return;
  post_time_left_ = Config::post_timer;
  wait_post_ = true;
  SavePostState(true, false);
  ShowState();
}

void PostGift::UpdatePostCd() {
  // The test comes before the decrement: with 1 second left this call shows zero, and the next one
  // grants the gift.
  if (post_time_left_ <= 0) return RunPostReward();
  const std::string text = HoursMinutesSeconds(--post_time_left_);
  view_.post_txt->SetText(text);
  for (const auto& window : screen_.winds.all()) {
    if (const auto countdown = window->Find<TextField>(kCountdown)) countdown->SetText(text);
  }
}

void PostGift::Share() {
  if (!Config::IsFb()) return screen_.CreateWindow("need_fb");
  screen_.CreateBlock("fb_block");
  Config::NewPost();
}

void PostGift::RunPostReward() {
  wait_post_ = false;
  // Saved before the grant, so that a kill between the two cannot lead to a second gift after a
  // restart.
  SavePostState(false, true);
  ShowState();
  screen_.winds.notifs.push_back(GrantAll(Config::locs->post_gift));
  screen_.winds.CheckNotifs();
  if (on_granted) on_granted();
}

void PostGift::ShowState() {
  view_.postButton->visible = view_.gift_img->visible = !Config::post_gifted;
  view_.post_txt->visible = wait_post_;
}

}  // namespace torvane
