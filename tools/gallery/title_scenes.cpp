#include "scenes.h"
#include "shell/game.h"

namespace torvane {
namespace {

void OpenPostOffer(Rig& rig) {
  rig.Start();
  rig.TapAndWait("POSTGIFT");
}

// Friends are served before OpenPostOffer, which starts the game. The outcome is set before
// gift_post is tapped, so the same steps lead to either the success or the failure window.
void Share(Rig& rig, DialogOutcome outcome) {
  ServeFriends(rig);
  rig.social.share_outcome = outcome;
  OpenPostOffer(rig);
  rig.TapAndWait("gift_post");
  rig.Wait();
}

// Works back from the rig's clock: 5 hours is 18'000'000 ms. The scenes use 5 hours for a player
// still waiting and 25 for one whose gift has come, so those values must stay on either side of
// the waiting time.
void StartAfterSharing(Rig& rig, std::int64_t hours_ago) {
  rig.Preset("post_wait", "true");
  rig.Preset("post_time", std::to_string(rig.clock.now_ms - hours_ago * 3'600'000));
  rig.Start();
  rig.RunSeconds(2);
}

void LogIn(Rig& rig, LoginEvent outcome) {
  rig.social.login_outcome = outcome;
  rig.Start();
  rig.TapAndWait("fb");
}

}  // namespace

// The comma operator runs the steps of a one-line scene from left to right. The loading scene uses
// Tap and a short Run, since waiting for rest could carry it past the moment to show.
std::vector<Scene> TitleScenes() {
  return {
      {"title", [](Rig& rig) { rig.Start(), rig.RunSeconds(9); }},
      {"title_waiting", [](Rig& rig) { ServeFriends(rig), StartAfterSharing(rig, 5); }},
      {"title_waiting_logged_out", [](Rig& rig) { StartAfterSharing(rig, 5); }},
      {"title_fb_info", [](Rig& rig) { rig.Start(), rig.TapAndWait("info_fb"); }},
      {"title_login_success", [](Rig& rig) { LogIn(rig, LoginEvent::kLoggedIn); }},
      {"title_login_fail", [](Rig& rig) { LogIn(rig, LoginEvent::kFailed); }},
      {"title_login_cancel", [](Rig& rig) { LogIn(rig, LoginEvent::kCancelled); }},
      {"title_progress_upgraded",
       [](Rig& rig) {
         rig.Start();
         Config::menu->CreateWindow("progress_upgraded");
         rig.Wait();
       }},
      {"title_busy",
       [](Rig& rig) {
         rig.social.holding = true;
         rig.Start();
         rig.TapAndWait("info_fb");
         rig.TapAndWait("fb_connect_btn");
       }},
      {"title_post_offer", OpenPostOffer},
      {"title_need_fb", [](Rig& rig) { OpenPostOffer(rig), rig.TapAndWait("gift_post"); }},
      {"title_post_success", [](Rig& rig) { Share(rig, DialogOutcome::kFinished); }},
      {"title_post_fail", [](Rig& rig) { Share(rig, DialogOutcome::kFailed); }},
      {"title_wait_for_post", [](Rig& rig) { StartAfterSharing(rig, 5), rig.TapAndWait("POSTGIFT"); }},
      {"title_post_gift", [](Rig& rig) { StartAfterSharing(rig, 25); }},
      {"loading", [](Rig& rig) { rig.Start(), rig.Tap("START"), rig.Run(30); }},
  };
}

}  // namespace torvane
