/*
 * Plays the daily spin by touch and checks its charge, its timeline, its prizes and its layout. A
 * choice goes through fixed stages: the touch records the free spin or takes the price, the boxes
 * open, the get button grants the prize, and closing the notice brings the boxes back. The
 * fixture's helpers follow that order, and their frame counts are the contract that free and paid
 * spins share. Prize tables with a single entry make every draw predictable.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "screens/spin/box_row.h"
#include "screens/spin/scenery.h"
#include "screens/spin/spin_manager.h"
#include "shell/booster_stock.h"
#include "shell/game.h"
#include "support/rig.h"

namespace torvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// The two amounts differ so that a box's content tells whether it came from the prize table or the
// demo table.
constexpr RewardItem kSevenCoins{.kind = RewardKind::kCoins, .cnt = 7};
constexpr RewardItem kDemoCoins{.kind = RewardKind::kCoins, .cnt = 999};

class Spin : public testing::Test, public Rig {
 protected:
  using Rig::Run;

  Spin() { PresetProgress(3); }

  // Call it before Open(), so that the stamp is in the save when the game loads it. A small value
  // such as 10 means that the free spin is used up and the next choice must be paid for.
  void LastFreeChoice(std::int64_t seconds_ago) {
    Preset("spin_time", std::to_string(clock.now_ms - seconds_ago * 1000));
  }

  void Open(const RewardItem& prize = kSevenCoins) {
    OpenMap();
    EditGameData([&](GameData& data) {
      // A lone entry is certain to be drawn, whatever its chance.
      data.daily_spin.prize = {{.item = prize, .icon = "gift", .chance = 1}};
      data.daily_spin.demo_prize = {{.item = kDemoCoins, .icon = "gift", .chance = 1}};
    });
    TapAndWait("spin_btn");
  }

  static const SpinManager& Manager() { return static_cast<SpinManager&>(*Config::spin); }
  static const GiftBox& Box(int index) { return *Manager().box_cont().boxes().at(index); }
  void Choose(int index) { TapAt(Box(index).LocalToStage({110, 120})); }

  int FramesUntil(const std::function<bool()>& done) {
    // Starts at -1 because the condition is counted each time it is checked: one that already
    // holds at the first check gives 0 frames.
    int frames = -1;
    RunUntil([&] { return ++frames, done(); });
    return frames;
  }

  // From the touch on a box, just made, until the boxes can be chosen again, by the seconds of the spin's timeline. The
  // prize is seven coins.
  void FollowTheTimeline(int index) {
    const GiftBox& box = Box(index);
    // Taken at the touch, before the box moves, so that the rise of 70 and the return to the same
    // height can both be measured.
    const double rest_y = box.y;
    const auto lid = box.Find<Clip>("box");
    const auto other_lid = Box(index == 0 ? 1 : 0).Find<Clip>("box");
    const int coins = Config::coins;
    // The save already equals the live balance here, so a price paid at the touch has been stored.
    EXPECT_EQ(Saved("coins"), std::to_string(coins));
    EXPECT_FALSE(CanTap("box") || CanTap("quit_btn"));
    EXPECT_THAT(FramesUntil([&] { return box.scale_x == 1; }), AllOf(Ge(54), Le(72)));
    EXPECT_DOUBLE_EQ(box.y, rest_y - 70);
    EXPECT_EQ(FramesUntil([&] { return lid->frame == 3; }), 12);
    // The other boxes open 90 frames after the chosen one, so the player sees the prize first and
    // then what was missed.
    EXPECT_EQ(FramesUntil([&] { return other_lid->frame == 3; }), 90);
    EXPECT_EQ(Manager().dark_cont().alpha, 1);
    EXPECT_EQ(FramesUntil([&] { return CanTap("get_btn"); }), 78);
    EXPECT_FALSE(CanTap("quit_btn"));
    // The get button is up, but nothing has been granted yet; the 7 coins come with the tap below.
    EXPECT_EQ(Config::coins, coins);

    TapAndWait("get_btn");
    // Checked while the notice is still open: the grant doesn't depend on closing it.
    EXPECT_EQ(Saved("coins"), std::to_string(coins + 7));
    EXPECT_THAT(Windows(), ElementsAre("notify_me"));
    Tap("close_notify");
    EXPECT_EQ(FramesUntil([&] { return CanTap("box"); }), 90);
    EXPECT_TRUE(CanTap("quit_btn"));
    EXPECT_DOUBLE_EQ(box.y, rest_y);
  }

  void TakeThePrize() {
    RunUntil([this] { return CanTap("get_btn"); });
    TapAndWait("get_btn");
    Tap("close_notify");
    RunUntil([this] { return CanTap("box"); });
  }
};

TEST(PrizeDraw, IsInProportionToTheChances) {
  struct Case {
    std::vector<double> chances;
    std::vector<double> shares;
  };
  constexpr int kDraws = 20'000;
  Random random(1);
  // Chances are weights and need not add up to 1: 0.2 and 0.3 give shares of 0.4 and 0.6. When all
  // are zero, the first gift is drawn every time.
  for (const Case& test :
       {Case{{0, 3, 1}, {0, 0.75, 0.25}}, Case{{0.2, 0, 0.3}, {0.4, 0, 0.6}}, Case{{0, 0}, {1, 0}}}) {
    std::vector<GiftData> gifts;
    for (const double chance : test.chances) gifts.push_back({.chance = chance});
    std::vector<double> wins(gifts.size());
    // GetGift must return a reference into the vector passed to it, as the pointer difference is
    // the index of the gift drawn. A copy would make the index meaningless.
    for (int i = 0; i < kDraws; ++i) ++wins[&GetGift(gifts, random) - gifts.data()];
    for (std::size_t i = 0; i < wins.size(); ++i) {
      // A gift with no share must not be drawn even once, hence the zero tolerance. For the others
      // 0.015 is over four standard deviations at 20,000 draws, and the fixed seed makes the
      // result repeatable.
      EXPECT_NEAR(wins[i] / kDraws, test.shares[i], test.shares[i] == 0 ? 0 : 0.015);
    }
  }
}

TEST_F(Spin, AFreeSpinFollowsItsTimelineAndLeavesNothingBehind) {
  Open();
  const int coins = Config::coins;
  const Stage::Census at_rest = stage().TakeCensus();
  Choose(1);
  EXPECT_EQ(Saved("spin_time"), std::to_string(clock.now_ms));
  EXPECT_TRUE(Shows("24:00:00"));
  FollowTheTimeline(1);
  EXPECT_EQ(Config::coins, coins + 7);
  Wait();
  // Compares the stage with its state before the choice, so objects left over from the animation
  // would show up.
  EXPECT_EQ(stage().TakeCensus(), at_rest);
  TapAndWait("quit_btn");
  EXPECT_TRUE(Config::map && !Config::spin);
}

TEST_F(Spin, APaidSpinFollowsTheSameTimeline) {
  Preset("coins", "30");
  LastFreeChoice(10);
  Open();
  Choose(0);
  EXPECT_EQ(Config::coins, 30 - Config::spin_cost);
  FollowTheTimeline(0);
  EXPECT_EQ(Config::coins, 30 - Config::spin_cost + 7);
}

TEST_F(Spin, APaidChoiceIsChargedAtTheTouchAndItsPrizeOnlyByTheGetButton) {
  Preset("coins", "30");
  LastFreeChoice(10);
  const std::string spin_time = Saved("spin_time");
  Open();
  // A second finger holds box 0 down while box 2 is tapped and lifts afterwards. Only one choice
  // may be made and charged.
  Press(Box(0).LocalToStage({110, 120}), 1);
  Choose(2);
  Release({}, 1);
  EXPECT_EQ(Config::pockets.front().action, "spinForCoins");
  // Long enough for the get button to appear, but it is never tapped. After the restart the price
  // is gone, no prize has come, and the time of the last free spin is unchanged.
  RunSeconds(6);

  Restart();
  EXPECT_EQ(Config::coins, 30 - Config::spin_cost);
  EXPECT_EQ(Saved("spin_time"), spin_time);
}

TEST_F(Spin, ShortOfCoinsTheBankOpensAndThenTheChoiceCanBeMade) {
  Preset("coins", "2");
  LastFreeChoice(10);
  Open();
  Choose(0);
  const std::string lack = Config::Text("bank_lack") + std::to_string(Config::spin_cost - 2) + Config::Text("coins");
  EXPECT_TRUE(Shows(lack));
  // A choice that can't be paid for must leave no box selected, or the later one couldn't start
  // cleanly.
  EXPECT_EQ(Manager().box_cont().aim_box(), nullptr);

  TapAndWait("take_lot");
  while (CanTap("close_notify")) TapAndWait("close_notify");
  EXPECT_TRUE(Shows(lack) && !Shows(Config::Text("bank_title"))) << "the title stays as the bank was opened";
  Tap("no_bank");
  const int coins = Config::coins;
  Choose(0);
  EXPECT_EQ(Config::coins, coins - Config::spin_cost);
  FollowTheTimeline(0);
}

TEST_F(Spin, OneOfTheOtherBoxesShowsADemoPrizeThatIsNeverGranted) {
  constexpr int kSpins = 12;
  Preset("coins", "500");
  Open();
  std::set<int> demo_places;
  for (int spin = 0; spin < kSpins; ++spin) {
    Choose(1);
    TakeThePrize();
    // The sum 999 + 7 = 1006 holds only if exactly one of the two boxes has the demo prize,
    // whichever it is.
    EXPECT_EQ(Box(0).gift_data().item.cnt + Box(2).gift_data().item.cnt, kDemoCoins.cnt + kSevenCoins.cnt);
    demo_places.insert(Box(0).gift_data().item.cnt == kDemoCoins.cnt ? 0 : 2);
  }
  // Twelve spins must show the demo prize on both sides at least once; the set keeps its places
  // sorted.
  EXPECT_THAT(demo_places, ElementsAre(0, 2));
  // The first spin is free, so 11 of the 12 are charged, and each brings 7 coins. A demo prize
  // granted by mistake would add 999.
  EXPECT_EQ(Config::coins, 500 + kSpins * 7 - (kSpins - 1) * Config::spin_cost);
}

TEST_F(Spin, EveryKindOfPrizeSurvivesAKill) {
  // Each prize is read back after a restart, so it must have reached the save. Only the first of
  // the three spins is free; the preset 100 coins pay for the others.
  const auto win = [this](const RewardItem& prize) {
    Open(prize);
    Choose(0);
    TakeThePrize();
    Restart();
  };
  Preset("coins", "100");
  Preset("hearts", "2");
  Preset("hearts_time", std::to_string(clock.now_ms));
  win({.kind = RewardKind::kBooster, .booster = BoosterId::kPlusTime, .cnt = 4});
  EXPECT_EQ(BoosterCount(BoosterId::kPlusTime), 4);
  win({.kind = RewardKind::kHearts});
  EXPECT_EQ(Config::hearts, 5);
  EXPECT_FALSE(Config::heartless);
  // Comes last because it turns on the flag that the check above needs to be off.
  win({.kind = RewardKind::kUnlimitedHearts});
  EXPECT_TRUE(Config::heartless);
}

TEST_F(Spin, WithAnEmptyTableAChoiceCostsNothingAndDoesNothing) {
  for (const std::string table : {"prize", "demo_prize"}) {
    // Starts again from the baked text on each pass, so only one table is empty at a time.
    std::string locs = assets.baked.Read("locs.xml");
    // Skips the opening tag: the name's length plus 2 for its angle brackets, so 7 characters for
    // <prize>. The erase then stops at the closing tag and leaves an empty element.
    const std::size_t start = locs.find("<" + table + ">") + table.size() + 2;
    assets.replaced["locs.xml"] = locs.erase(start, locs.find("</" + table + ">") - start);
    Restart();
    OpenMap();
    TapAndWait("spin_btn");
    Choose(0);
    EXPECT_TRUE(Config::spin_free && CanTap("box") && CanTap("quit_btn")) << table;
    EXPECT_EQ(Saved("spin_time"), "");
  }
}

TEST_F(Spin, TurningTheDeviceKeepsTheSpotlightOnTheBoxAndTheBannerAway) {
  UseDevice(kPhoneUpright);
  Open();
  EXPECT_LE(Manager().box_cont().Width(), 0.8 * Config::space + 0.01);
  Choose(0);
  for (int turn = 0; turn < 2; ++turn) {
    RunSeconds(2.5);
    Turn();
    EXPECT_TRUE(Manager().dark_cont().LitBand().Contains(Box(0).LocalToStage({65, 100})));
    EXPECT_LE(stage().Find("you_can_win_it")->Parent()->Bounds().Bottom(), 0);
  }
  TapAndWait("get_btn");
  Tap("close_notify");
  // The boxes take 90 frames to return, so a turn after 10 falls in the middle of that movement.
  Run(10);
  Turn();
  RunSeconds(1.5);
  EXPECT_TRUE(CanTap("box") && CanTap("quit_btn"));
}

// Upright the plank is narrow, and on a coarse screen its texts are large: each must stay inside the plank's wooden
// rim, or, where it is set beside the plank, clear of it and on the stage.
TEST(SpinPlank, EveryTextLiesWithinThePlankOrBesideIt) {
  constexpr double kRim = 12;  // Of the pieces' 110 units of height, and as much across.
  const auto within = [](const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
  };
  for (const char* language : {"en", "ru"}) {
    for (const int width : {280, 295, 360, 640, 1500}) {
      for (const int screen_height : {640, 2340}) {
        for (const bool free : {true, false}) {
          Rig rig;
          rig.platform.device.language = language;
          // Rounds the pixel width up so that the stage comes out exactly as wide as asked. For
          // 295 on a screen 2340 high, with a stage height of 640, 1079 pixels give 295.1, where
          // 1078 would give only 294.8.
          rig.UseDevice({"test", (width * screen_height + kStageHeight - 1) / kStageHeight, screen_height, 160});
          // Only 5,000 seconds ago, well within the day's wait, so the plank shows its paid form.
          if (!free) rig.Preset("spin_time", std::to_string(rig.clock.now_ms - 5'000'000));
          rig.OpenMap();
          rig.Go("from_map_to_spin");
          const Container& plank = *Config::spin->Find("tab_2")->Parent();
          const Rect outside = plank.Find("tab_1")->StageBounds().Union(plank.Find("tab_3")->StageBounds());
          // The plank's pieces are scaled in height, so the rim is scaled with them; across, it
          // keeps its 12 units.
          const double rim_y = kRim * plank.Find("tab_1")->scale_y;
          const Rect face{outside.x + kRim, outside.y + rim_y, outside.width - 2 * kRim, outside.height - 2 * rim_y};
          const std::string where =
              fmt::format("{} wide, {} px high, {}, {}", width, screen_height, language, free ? "free" : "paid");
          ASSERT_EQ(Config::space, width) << where;
          int on_plank = 0;
          plank.ForEachDescendant([&](const DisplayObject& object) {
            const auto* text = dynamic_cast<const TextField*>(&object);
            if (!text || !text->visible || text->text().empty()) return;
            const Rect lines = text->ToStage().Enclose(text->Layout().bounds);
            const std::string what = fmt::format("\"{}\" from {} to {} across, {} to {} down; {}", text->text(),
                                                 lines.x, lines.Right(), lines.y, lines.Bottom(), where);
            // The centre of the text decides which rule applies: inside the rim, or wholly off the
            // plank and on the stage.
            if (outside.Contains(lines.Center())) {
              ++on_plank;
              EXPECT_TRUE(within(lines, face)) << what << "; the rim is at " << face.x << " to " << face.Right()
                                               << " across, " << face.y << " to " << face.Bottom() << " down";
            } else {
              EXPECT_TRUE(outside.Intersection(lines).IsEmpty()) << what;
              EXPECT_TRUE(within(lines, {0, 0, width, kStageHeight})) << what;
            }
          });
          // Keeps the test from passing with the texts missing or all moved off the plank.
          EXPECT_GE(on_plank, 2) << where;
        }
      }
    }
  }
}

TEST_F(Spin, IsFreeFromTheSecondThatThePeriodEnds) {
  Start();
  const std::int64_t period = Config::spin_cd;
  const std::vector<std::pair<std::int64_t, std::int64_t>> remaining_after = {
      {10, period - 10}, {period - 1, 1}, {period, 0}, {period * 5000, 0}, {-500, period}};
  for (const auto& [elapsed, remaining] : remaining_after) {
    Config::my_so->Write(key::kSpinTime, clock.now_ms - elapsed * 1000);
    EXPECT_EQ(Config::DecideSpin(), remaining) << elapsed;
    EXPECT_EQ(Config::spin_free, remaining == 0) << elapsed;
  }
}

TEST_F(Spin, TheCountdownShowsZeroForOneSecondAndThenTheChoiceIsFree) {
  LastFreeChoice(86'400 - 6);
  Open();
  // Six seconds remain and each step of the countdown takes 61 frames, which sets the limit.
  RunUntil([this] { return Shows("00:00:00"); }, 61 * 6);
  // Zero stays up for a full step of its own before the free label replaces it.
  EXPECT_EQ(FramesUntil([this] { return Shows(Config::Text("free_word")); }), 61);
  EXPECT_FALSE(Shows("00:00:00"));
  Choose(0);
  EXPECT_EQ(FramesUntil([this] { return Shows("23:59:59"); }), 61);
}

}  // namespace
}  // namespace torvane
