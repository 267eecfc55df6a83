/*
 * Opens window after window of the game at several stage widths and checks that each close cross
 * lies on the stage and can be tapped. Visits() is a table of named ways to reach a window; the
 * test plays each on a fresh Rig, then Crosses() finds the cross buttons on the front screen by
 * their picture. The helpers share the usual steps: preset the progress, open the map, then tap or
 * create a window.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "shell/booster_stock.h"
#include "shell/config.h"
#include "support/level_play.h"
#include "support/rig.h"

namespace torvane {
namespace {

// One way to a window with a close cross: it leaves the rig with that window open.
struct Visit {
  const char* window;
  std::function<void(Rig&)> play;
};

void OnMap(Rig& rig, int levels_won) {
  rig.PresetProgress(levels_won);
  rig.OpenMap();
  rig.Wait();
}

std::function<void(Rig&)> MapWindow(const char* kind) {
  return [kind](Rig& rig) {
    OnMap(rig, 6);
    Config::map->CreateWindow(kind);
  };
}

std::function<void(Rig&)> MapTaps(int levels_won, std::vector<const char*> controls) {
  // Captures by copy, because the returned function is kept in the static table long after the
  // arguments are gone.
  return [=](Rig& rig) {
    OnMap(rig, levels_won);
    for (const char* control : controls) rig.TapAndWait(control);
  };
}

void InLevel(Rig& rig) {
  rig.PresetProgress(39);
  rig.OpenMap();
  // The boosters have to be in the level data before OpenLevel, since visits below tap them in the
  // running level.
  EditLevel(rig, 40, [](LevelData& level) { level.buffs = {BoosterId::kBigBoom, BoosterId::kPlusMove}; });
  rig.OpenLevel(40);
  StartLevel(rig);
  rig.RunSeconds(2);
}

const std::vector<Visit>& Visits() {
  static const std::vector<Visit> visits = {
      {"title fb_info", [](Rig& rig) { rig.Start(), rig.Tap("info_fb"); }},
      {"title need_fb", [](Rig& rig) { rig.Start(), Config::menu->CreateWindow("need_fb"); }},
      {"title post_offer", [](Rig& rig) { rig.Start(), rig.Tap("POSTGIFT"); }},
      {"start_level", MapTaps(24, {"lev_24"})},
      {"buff_info", MapTaps(36, {"lev_37", "buff"})},
      {"buff_lock", MapTaps(0, {"lev_1", "buff"})},
      {"locked_wall", [](Rig& rig) { TapGate(rig, 45); }},
      {"unlocked_wall", [](Rig& rig) { TapGate(rig, 30); }},
      {"not_full_hearts", MapTaps(6, {"heart"})},
      {"rate_window",
       [](Rig& rig) {
         rig.PresetProgress(10);
         rig.Preset("next_step", "10");
         rig.Preset("rated", "-1");
         rig.OpenMap();
       }},
      {"action_window", [](Rig& rig) { OnMap(rig, 38); }},
      {"post_offer", MapTaps(6, {"postgift"})},
      {"settings_panel", MapTaps(6, {"settings"})},
      {"share_offer", MapWindow("share_offer")},
      {"share_offer_after", MapWindow("share_offer_after")},
      {"fb_info", MapWindow("fb_info")},
      {"need_fb", MapWindow("need_fb")},
      {"bank", [](Rig& rig) { OnMap(rig, 6), rig.Go("from_map_to_bank"); }},
      {"level settings_panel", [](Rig& rig) { InLevel(rig), rig.Tap("settings"); }},
      {"level use_instant_buff", [](Rig& rig) { InLevel(rig), TapBooster(rig, BoosterId::kPlusMove); }},
      {"level buy buff",
       [](Rig& rig) {
         // Preset before InLevel, so that the level starts with this value; the tap on the booster
         // then has to open a window with a cross.
         rig.Preset("buffSave", R"({"big_boom": -1})");
         InLevel(rig);
         TapBooster(rig, BoosterId::kBigBoom);
       }},
  };
  return visits;
}

// The crosses that the front screen shows: label-less buttons of the cross picture.
std::vector<const Button*> Crosses() {
  // The pointers are borrowed from the display tree, so they hold only while the front screen
  // keeps these buttons.
  std::vector<const Button*> crosses;
  Config::main->FrontScreen().ForEachDescendant([&](const DisplayObject& object) {
    const auto* button = dynamic_cast<const Button*>(&object);
    if (button && button->visible && button->face().region() == Config::atlas["new_exit_btn"])
      crosses.push_back(button);
  });
  return crosses;
}

TEST(CloseCrosses, LieOnTheStageAtEveryWidth) {
  for (const int width : {280, 295, 360, 640, 1500}) {
    for (const Visit& visit : Visits()) {
      SCOPED_TRACE(fmt::format("{} on a stage {} wide", visit.window, width));
      Rig rig;
      // Three device pixels make one stage unit: width 280 gives a device 840 wide, and
      // Config::space must come out within 0.5 of 280.
      rig.UseDevice({"test", width * 3, 1920, 400});
      visit.play(rig);
      rig.Wait();
      ASSERT_NEAR(Config::space, width, 0.5);
      const std::vector<const Button*> crosses = Crosses();
      // Without this, a visit whose window failed to open would pass, as the loop below would have
      // nothing to check. A failed ASSERT also ends the test, leaving the remaining visits
      // unplayed.
      ASSERT_FALSE(crosses.empty());
      for (const Button* cross : crosses) {
        const Rect bounds = cross->StageBounds();
        EXPECT_GE(bounds.x, 0) << cross->name;
        EXPECT_GE(bounds.y, 0) << cross->name;
        EXPECT_LE(bounds.Right(), Config::space) << cross->name;
        EXPECT_TRUE(rig.CanTap(cross->name)) << cross->name;
      }
    }
  }
}

}  // namespace
}  // namespace torvane
