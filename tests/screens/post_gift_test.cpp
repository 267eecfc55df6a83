/*
 * Shares a post, moves a simulated clock past the wait and checks that the gift arrives once,
 * whichever screen is up when it falls due. The wait survives restarts, and both the title and the
 * map can hand the gift over, so the delivery tests end with a fresh start through both screens.
 */
#include <gmock/gmock.h>

#include "shell/booster_stock.h"
#include "support/rig.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftForAPost : public testing::Test, public Rig {
 protected:
  using Rig::Run;

  GiftForAPost() {
    PresetProgress(0);
    Preset("buffSave", R"({"one_cell":2,"switch":-1,"cross":-1})");
    social.logged_in = true;
    Start();
  }

  void Share() {
    TapAndWait("POSTGIFT");
    TapAndWait("gift_post");
  }

  // Whether the gift has been given exactly once, as every screen of a later run sees it.
  void ExpectGivenOnce() {
    Restart();
    RunSeconds(3);
    EXPECT_FALSE(CanTap("POSTGIFT"));
    TapAndWait("START");
    RunSeconds(3);
    EXPECT_FALSE(CanTap("postgift"));
    EXPECT_THAT(Windows(), IsEmpty());
    // One gift adds 3 of a kind: one_cell goes from 2 to 5, and switch from -1, which counts as
    // none, to 3.
    EXPECT_EQ(BoosterCount(BoosterId::kOneCell), 5);
    EXPECT_EQ(BoosterCount(BoosterId::kSwitch), 3);
  }
};

TEST_F(GiftForAPost, NeedsALoginAndAFinishedShare) {
  social.logged_in = false;
  Share();
  EXPECT_THAT(Windows(), ElementsAre("post_offer", "need_fb"));
  TapAndWait("no");

  social.logged_in = true;
  social.share_outcome = DialogOutcome::kCancelled;
  TapAndWait("gift_post");
  EXPECT_THAT(Windows(), ElementsAre("post_offer", "post_fail"));
  EXPECT_FALSE(Config::post_wait);
}

TEST_F(GiftForAPost, ComesOnTheTitleASecondAfterAStartThatFindsTheWaitOver) {
  Share();
  EXPECT_THAT(Windows(), ElementsAre("post_success"));
  EXPECT_TRUE(Shows("23:59:59"));

  clock.AdvanceSeconds(Config::post_timer);
  Restart();
  Run(60);
  EXPECT_THAT(Windows(), IsEmpty());
  Run(1);
  EXPECT_THAT(Windows(), ElementsAre("notify_me"));
  ExpectGivenOnce();
}

TEST_F(GiftForAPost, SharedOnTheTitleComesOnTheMap) {
  Share();
  TapAndWait("no");
  clock.AdvanceSeconds(Config::post_timer - 10);
  TapAndWait("START");
  EXPECT_FALSE(Config::post_gifted);
  RunSeconds(12);
  EXPECT_THAT(Windows(), ElementsAre("notify_me"));
  ExpectGivenOnce();
}

TEST_F(GiftForAPost, ThatComesWhileTheTitleFadesIsNotGivenAgainByTheMap) {
  Share();
  clock.AdvanceSeconds(Config::post_timer);
  Restart();
  // The gift would open on frame 61, so a START at frame 45 leaves it due during the fade.
  Run(45);
  TapAndWait("START");
  RunSeconds(3);
  ExpectGivenOnce();
}

TEST_F(GiftForAPost, SharingAgainRestartsTheWait) {
  Share();
  clock.AdvanceSeconds(3600);
  Restart();
  TapAndWait("POSTGIFT");
  EXPECT_EQ(TopWindow(), "wait_for_post");
  // An hour off the day leaves 23:00:00, and two more seconds have run since the share.
  EXPECT_TRUE(Shows("22:59:58"));
  TapAndWait("gift_post");
  EXPECT_TRUE(Shows("23:59:59"));
}

}  // namespace
}  // namespace torvane
