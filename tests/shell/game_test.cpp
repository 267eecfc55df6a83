/*
 * Drives the whole game through a Rig and checks the start-up metrics, pausing and resuming, and
 * the faded change of screens. A test puts its device, target or stored progress on the rig first,
 * then steps frames with Run and reads the outcome from Config. A change of screen asked of
 * CreateDark takes 60 frames: the old screen gives way to the new one at frame 30 and the cover is
 * gone at frame 60. The frame counts in the transition tests rest on that.
 */
#include <gtest/gtest.h>

#include "support/rig.h"

namespace torvane {
namespace {

TEST(Lifecycle, ResizesMoveTheStageButNotTheStartUpMetrics) {
  Rig rig;
  rig.UseDevice({"wide", 720, 1440, 300});
  rig.Start();
  // The widths fit a stage 640 units high: 640 * 720 / 1440 = 320 here, and 640 * 1920 / 1080 =
  // 1137.8, cut to 1137, after the resize.
  EXPECT_EQ(Config::space, 320);
  EXPECT_TRUE(Config::IsPortrait());

  rig.Resize(1920, 1080);
  EXPECT_EQ(Config::space, 1137);
  EXPECT_FALSE(Config::IsPortrait());
  // Still the values of the 720 by 1440 start: total_scale is 720 / 640 = 1.125, where the new
  // size would give 1080 / 640 = 1.6875.
  EXPECT_EQ(Config::viewHei, 720);
  EXPECT_EQ(Config::start_x, 51);
  EXPECT_DOUBLE_EQ(Config::total_scale, 1.125);
}

TEST(Lifecycle, AnAnswerMayRemoveItsOwnObjectAndTheNextAnswerFindsItGone) {
  Rig rig;
  rig.Start();
  Container& asker = *rig.stage().root().Add<Container>();
  int answers = 0;
  for (int request = 0; request < 2; ++request) {
    rig.platform.http.Get("/twice", asker, [&, watch = asker.weak_from_this()](const Http::Answer&) {
      asker.RemoveFromParent();
      // The watch expires with the object's last owner, so this shows that the object outlives its
      // own callback even when it is already off the stage. The second answer must then be
      // dropped, or answers would reach 2.
      EXPECT_FALSE(watch.expired());
      ++answers;
    });
  }
  rig.http.Serve("/twice", "");
  rig.Run(1);
  EXPECT_EQ(answers, 1);
}

TEST(Lifecycle, AndroidTakesUpTheScreensMusicAgain) {
  Rig rig;
  rig.Start();
  EXPECT_EQ(rig.audio.music, "title_fon");
  rig.OpenMap();
  rig.Pause();
  EXPECT_EQ(rig.audio.music, "");
  rig.Resume();
  EXPECT_EQ(rig.audio.music, "map_1");

  rig.Go("from_map_to_spin");
  rig.Pause();
  rig.Resume();
  EXPECT_EQ(rig.audio.music, "");
  // The start is session 1, and the two resumes make it 3.
  EXPECT_EQ(rig.Saved("session"), "3");
  EXPECT_EQ(rig.attribution.launches(), 0);
}

TEST(Lifecycle, IosHasItsOwnStoresAndReportsLaunches) {
  Rig rig;
  // The name of the save depends on the target, so this has to come before Start.
  rig.target = TargetPlatform::kIos;
  rig.Start();
  rig.Pause();
  rig.Resume();
  EXPECT_EQ(rig.audio.music, "");
  EXPECT_TRUE(rig.audio.ambient);
  EXPECT_EQ(rig.attribution.launches(), 3);
  EXPECT_EQ(rig.attribution.developer_key().size(), 22);
  EXPECT_NE(rig.attribution.store_id(), "");
  EXPECT_TRUE(rig.stores.by_name.contains("Pondrix76"));
  EXPECT_FALSE(rig.stores.by_name.contains("Pondrix77"));
}

TEST(Transition, SwapsAtHalfTimeCoversAnyStageAndIgnoresASecondRequest) {
  Rig rig;
  rig.UseDevice(kPhone);
  rig.Start();
  Config::main->CreateDark("destroy_menu");
  rig.Run(10);
  // Were this second request taken, the swap below would bring the spin and leave Config::map
  // null.
  Config::main->CreateDark("from_map_to_spin");
  EXPECT_EQ(rig.stage().HitTest({Config::space - 1, 630})->name, "dark");

  // Frame 29 of the fade, the last one with the old screen.
  rig.Run(19);
  EXPECT_NE(Config::menu, nullptr);
  rig.Run(1);
  EXPECT_EQ(Config::menu, nullptr);
  EXPECT_NE(Config::map, nullptr);
  for (const char* picture : {"dark", "treas", "load_mes"}) {
    EXPECT_NE(rig.stage().Find(picture), nullptr) << picture << " must fade out over the new screen";
  }
  rig.Run(29);
  EXPECT_TRUE(Config::main->IsInTransition());
  rig.Run(1);
  EXPECT_EQ(rig.stage().Find("dark"), nullptr);
  EXPECT_NE(Config::map, nullptr);
}

TEST(Transition, FollowsTheDeviceWhenItTurns) {
  Rig rig;
  rig.UseDevice(kPhone);
  rig.Start();
  Config::main->CreateDark("destroy_menu");
  rig.Run(10);
  // The first turn expects the smaller scale, and the second, which turns the device back, the
  // full one. The text keeps its offset of (-15, 60) from the waves at both scales.
  for (const double scale : {0.7, 1.0}) {
    rig.Turn();
    SCOPED_TRACE(Config::space);
    const auto waves = rig.stage().root().Find("treas");
    const auto text = rig.stage().root().Find("load_mes");
    ASSERT_TRUE(waves && text);
    EXPECT_EQ(waves->Position(), Vec2(Config::space / 2.0, 460));
    EXPECT_EQ(text->Position(), waves->Position() + Vec2(-15, 60));
    EXPECT_EQ(waves->scale_x, scale);
    EXPECT_EQ(text->scale_x, scale);
    EXPECT_EQ(rig.stage().HitTest({Config::space - 1, 5})->name, "dark");
  }
}

TEST(Transition, WhatTheNewScreenLaysOverItTakesTapsWhileItFadesOut) {
  Rig rig;
  rig.PresetProgress(14);
  rig.OpenMap();
  rig.Wait();
  // A touch that began on the map before the transition ends under it, and opens nothing.
  rig.Press(rig.Reach("lev_15").value());
  Config::cur_lev = 15;
  Config::main->CreateDark("from_map_to_level");
  rig.Run(10);
  rig.Release({Config::space / 2, 320});
  EXPECT_TRUE(Config::map->winds.IsEmpty());
  // 10 + 30 = 40 frames: past the swap at 30, so the level stands, and short of 60, so the cover
  // is still fading.
  rig.Run(30);
  ASSERT_NE(Config::lvl, nullptr);
  ASSERT_TRUE(Config::main->IsInTransition());

  // The level opens its start window after laying the transition over what it had built.
  rig.Tap("level_starter");
  EXPECT_TRUE(Config::main->IsInTransition());
  EXPECT_TRUE(rig.Windows().empty()) << "the start window closes at once";
}

TEST(Transition, EveryStepLeadsWhereItSaysAndLeavesNothingBehind) {
  Rig rig;
  rig.OpenMap();
  // Every trip sets out from the map and returns to it, so one baseline serves them all, and an
  // object left behind by one trip also fails those after it.
  const Stage::Census on_the_map = rig.stage().TakeCensus();
  Config::cur_lev = 1;

  struct Trip {
    std::vector<std::string_view> there;
    std::string_view back;
    // The bank and the upgrade screen leave cur_screen at kMap while Config::map is null, so
    // cur_screen alone does not tell whether the map exists.
    ScreenKind cur_screen;
  };
  for (const Trip& trip : {Trip{{"from_map_to_menu"}, "destroy_menu", ScreenKind::kMenu},
                           Trip{{"from_map_to_level", "restart_lev"}, "from_lev_to_map", ScreenKind::kLevel},
                           Trip{{"from_map_to_level"}, "leave_level_in_the_start", ScreenKind::kLevel},
                           Trip{{"from_map_to_spin", "no_such_step"}, "from_spin_to_map", ScreenKind::kSpin},
                           Trip{{"from_map_to_bank"}, "from_bank_to_map", ScreenKind::kMap},
                           Trip{{"from_map_to_map", "from_map_to_upgrade"}, "from_upgrade_to_map", ScreenKind::kMap}}) {
    SCOPED_TRACE(trip.back);
    // An unknown step must do no harm: after no_such_step the spin is still the current screen and
    // can lead back to the map.
    for (const std::string_view step : trip.there) rig.Go(step);
    EXPECT_EQ(Config::map, nullptr);
    EXPECT_EQ(Config::cur_screen, trip.cur_screen);
    rig.Go(trip.back);
    EXPECT_NE(Config::map, nullptr);
    EXPECT_EQ(rig.stage().TakeCensus(), on_the_map);
  }
}

}  // namespace
}  // namespace torvane
