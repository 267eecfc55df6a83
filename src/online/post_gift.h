#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "shell/screen.h"

namespace torvane {

// The gift that comes a day after the player has shared the gift post, as the title and the map both show it. Its
// state is in Config, so whichever of the two is there when the wait ends grants it, once.
class PostGift {
 public:
  // The screen's own button, the gift drawn on it, and the countdown.
  struct View {
    Ref<DisplayObject> postButton;
    Ref<DisplayObject> gift_img;
    Ref<TextField> post_txt;
  };

  // Shows the saved state, and gives the screen the action of the "gift_post" button.
  PostGift(SocialScreen& screen, View view);

  // The post button was tapped: opens "post_offer", or "wait_for_post" during the wait.
  void OpenOffer();
  // Opens "post_success" or "post_fail", and says whether `kind` was one of them.
  bool OpenResult(std::string_view kind);

  // The post was shared: the full wait starts, and every window closes.
  void CreatePostTime();

  // While the wait runs, the screen calls UpdatePostCd once a displayed second. The step after 00:00:00 grants the
  // gift.
  bool wait_post() const { return wait_post_; }
  void UpdatePostCd();

  std::function<void()> on_granted;

 private:
  void Share();
  void RunPostReward();
  void ShowState();

  SocialScreen& screen_;
  View view_;
  bool wait_post_ = false;
  std::int64_t post_time_left_ = 0;
};

}  // namespace torvane
