/*
 * Plays the map screen in a simulated game: taps, drags, turns, restarts and clock changes go in,
 * and windows, positions, shown texts and saved values are read back. A case presets its progress,
 * opens the map and lets frames run, because walks, windows and countdowns advance with the
 * frames. Tag names such as lev_3 count from one on the map shown, while PlaceOf and the indices
 * of the level data count from zero. References to the map's objects are fetched again after a
 * move to another map.
 */
#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "map/map_fixture.h"
#include "map/player_marker.h"
#include "shell/game.h"
#include "support/level_play.h"
#include "support/screenshot.h"
#include "support/shipped_data.h"

namespace torvane {
namespace {

TEST_F(MapTest, ANewGamePointsAtTheFirstLevelAndLeadsIntoIt) {
  Enter(0);
  EXPECT_EQ(audio.music, "map_1");
  EXPECT_TRUE(Island().Find("pointer"));
  EXPECT_FALSE(Map().player_icon().visible);
  EXPECT_FALSE(Island().Find("ard")->visible);

  TapAndWait("lev_2");
  EXPECT_EQ(TopWindow(), "no_permission");
  EXPECT_FALSE(CanTap("lev_1"));
  TapAndWait("no");
  TapAndWait("lev_1");
  EXPECT_TRUE(Shows("Level 1"));
  TapAndWait("yes");
  EXPECT_TRUE(Config::lvl);
  EXPECT_EQ(Config::cur_lev, 1);
  EXPECT_EQ(Config::hearts, 5);
}

TEST_F(MapTest, AWinLeadsBackToTheMapAndOnToTheNextLevel) {
  Enter(2, [](GameData& data) { data.gift.start_at = 4; });
  Config::gifted = false;
  // Two hundred moves keep the level from running out before PlayToEnd has won it.
  EditLevel(*this, 3, [](LevelData& level) { level.moves_cnt = 200; });
  TapAndWait("lev_3");
  TapAndWait("yes");
  ASSERT_TRUE(PlayToEnd(*this));
  TapAndWait("victory_map");

  EXPECT_THAT(Windows(), ElementsAre("buff_unlock", "gift_window"));
  // The gift came last in the list and so lies on top, which is why it has to be closed before the
  // booster's announcement.
  TapAndWait("close_gift_base");
  TapAndWait("buff_unlock_ok");
  RunSeconds(3);
  EXPECT_EQ(Map().player_icon().Position(), Map().shown().PlaceOf(3));
  TapAndWait("lev_4");
  TapAndWait("yes");
  EXPECT_TRUE(Config::lvl);
  EXPECT_EQ(Config::cur_lev, 4);
}

TEST_F(MapTest, TheArrowsLeadToTheNeighbouringMaps) {
  Enter(61);
  // Sixty-one levels at three stars each make 183.
  EXPECT_EQ(Map().shown().cur_stars, 183);
  // The first map holds 60 levels, so the 62nd is the second level here. Back on the first map the
  // count stops at its 60, and on the third, which nobody has reached, it is 0.
  EXPECT_EQ(Config::rem_shine, 62);
  EXPECT_TRUE(Shows("62"));
  EXPECT_FALSE(Shows("63"));

  TapAndWait("ard");
  Wait();
  EXPECT_EQ(Config::rem_shine, 60);
  EXPECT_FALSE(Map().player_icon().visible || Island().shine().visible);

  for (int map = 0; map < 2; ++map) {
    // Dragging the finger down pulls the top of the map into view, where the arrow to the next map
    // can be tapped. The wait lets the map come to rest before the next drag.
    for (int swipe = 0; swipe < 5; ++swipe) Drag({500, 100}, {500, 600}, 20), Wait();
    TapAndWait("aru");
  }
  EXPECT_EQ(Config::base_cnt, 120);
  EXPECT_EQ(Config::rem_shine, 0);
  EXPECT_TRUE(Wears("lev_1", "new_level_lock"));
}

TEST_F(MapTest, ItsButtonsLeadToTheOtherScreensAndNothingIsLeftBehind) {
  Enter(6);
  // Counted once the map has settled, so that the same state after a round trip through the bank,
  // the spin and the menu must give the same census.
  const Stage::Census before = stage().TakeCensus();
  TapAndWait("bank");
  EXPECT_TRUE(Config::bank && !Config::map);
  TapAndWait("no_bank");
  TapAndWait("spin_btn");
  EXPECT_TRUE(Config::spin);
  Go("from_spin_to_map");
  TapAndWait("settings");
  TapAndWait("quit_btn");
  EXPECT_TRUE(Config::menu);
  OpenMap();
  Wait();
  EXPECT_EQ(stage().TakeCensus(), before);
}

TEST_F(MapTest, TheMapCoversEveryStageWithTheFurthestLevelAndTheButtonsInReach) {
  Enter(24);
  for (const Vec2 pixels : {Vec2{2340, 1080}, {1080, 2340}, {2048, 1536}, {1536, 2048}, {280, 640}, {1500, 640}}) {
    SCOPED_TRACE(pixels.x);
    // At 420 dots an inch, 1080 pixels are about 6.5 cm, under the 8 cm below which an upright map
    // is wider than the stage. That shape therefore also tests the sideways scrolling.
    Config::DPI = pixels.y == 2340 ? 420 : 96;
    Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    Wait();
    const Rect picture = Island().ToStage().Enclose({{}, Island().PictureSize()});
    EXPECT_TRUE(picture.x <= 0 && picture.Right() >= Config::space - 0.01);
    EXPECT_TRUE(picture.y <= 0 && picture.Bottom() >= kStageHeight);
    for (const char* name : {"lev_25", "heart", "bank", "settings", "spin_btn", "postgift", "invite_btn"}) {
      EXPECT_TRUE(CanTap(name)) << name;
    }
  }
}

// Phones held upright, a desktop window of an upright phone's shape, and the devices of the gallery.
constexpr std::array kShapes = {TestDevice{"upright_1080x2460", 1080, 2460, 400},
                                TestDevice{"upright_1080x2400", 1080, 2400, 400},
                                TestDevice{"upright_1080x2520", 1080, 2520, 420},
                                TestDevice{"window_1024x2340", 1024, 2340, 96},
                                kDesktop,
                                kPhone,
                                kPhoneUpright,
                                kTablet,
                                kTabletUpright};

class EveryTag : public MapTest, public testing::WithParamInterface<std::tuple<TestDevice, bool>> {};

// With every level open, on every map.
TEST_P(EveryTag, BroughtAsNearTheMiddleAsTheMapGoesTakesATap) {
  const auto& [device, banner] = GetParam();
  UseDevice(device);
  if (banner) ServeBanner();
  int levels = 0;
  for (const MapData& map : ShippedGameData().maps) levels += static_cast<int>(map.levels.size());
  // With one level short of the total won, the last one is the next to play, so no tag on any map
  // is still locked.
  Launch(levels - 1);
  OpenMap();
  // The game's own cur_map, counted from one, is the loop's counter, and the transition then
  // builds the map it names. Anything in the body that changed it would skip or repeat a map.
  for (Config::cur_map = 1; Config::cur_map <= Config::locs->MapCount(); ++Config::cur_map) {
    Go("from_map_to_map");
    Wait();
    while (!Windows().empty()) TapAndWait("no");
    ASSERT_EQ(CanTap("advert"), banner);
    for (int level = 0; level < Map().shown().map_levs(); ++level) {
      const DisplayObject& tag = *Island().Find("lev_" + std::to_string(level + 1));
      BringToMiddle(tag);
      EXPECT_TRUE(Reach(tag)) << "level " << Map().shown().NumberOf(level);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ByShapeAndBanner, EveryTag, testing::Combine(testing::ValuesIn(kShapes), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_with_banner" : "");
                         });

// From a tall phone held upright to a wide one lying down.
constexpr std::array kStageWidths = {TestDevice{"280", 1080, 2468, 420}, TestDevice{"295", 1080, 2343, 420},
                                     TestDevice{"360", 1080, 1920, 420}, TestDevice{"640", 1080, 1080, 264},
                                     TestDevice{"1500", 2532, 1080, 420}};

class MapOpening : public MapTest, public testing::WithParamInterface<std::tuple<TestDevice, int>> {};

// On every stage, with the advert's banner in its corner and the timed offer's icon at the edge.
TEST_P(MapOpening, ATapOnTheLevelThatItOpensOnOpensThatLevel) {
  const auto& [device, levels_won] = GetParam();
  UseDevice(device);
  ServeBanner();
  // With nothing won Launch is left out, so that case runs without preset progress and with the
  // walls of the data as they are.
  if (levels_won > 0) Launch(levels_won);
  OpenMap();
  // The device is named after the stage width it must give. For a stage 640 units high, 1080 * 640
  // / 2468 is 280.06, which counts as 280.
  ASSERT_EQ(std::to_string(Config::space), device.name);
  Wait();
  while (!Windows().empty()) TapAndWait("no");
  ASSERT_TRUE(CanTap("advert"));

  const DisplayObject& tag = *Island().Find("lev_" + std::to_string(levels_won + 1));
  // The banner pulses, so one look is not enough: nine points of the tag are tested in each of 120
  // frames, and at none of them may anything else lie on top.
  for (int frame = 0; frame < 120; ++frame, Run(1)) {
    const Rect face = tag.StageBounds();
    for (const double across : {0.1, 0.5, 0.9}) {
      for (const double down : {0.1, 0.5, 0.9}) {
        const Vec2 at = face.Corner() + Vec2{face.width * across, face.height * down};
        const DisplayObject* hit = Rect({}, stage().size).Contains(at) ? stage().HitTest(at) : nullptr;
        ASSERT_EQ(hit, &tag) << "frame " << frame << " at " << at.x << ", " << at.y << ": "
                             << (hit ? hit->name : "off the stage");
      }
    }
  }
  TapAt(tag.StageBounds().Center());
  Wait();
  EXPECT_EQ(TopWindow(), "start_level");
}

INSTANTIATE_TEST_SUITE_P(FreshAndFurtherOn, MapOpening,
                         testing::Combine(testing::ValuesIn(kStageWidths), testing::Values(0, 5, 24, 38, 59)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_wide_after_" +
                                  std::to_string(std::get<1>(info.param)) + "_won";
                         });

// On the narrowest stage the banner covers the first level wherever the map's own edges let it go: there the map goes
// past an edge, and only as far as it takes to bring the tag out, with a step to spare.
TEST_F(MapTest, TheMapGoesPastItsEdgesOnlyAsFarAsACoveredTagNeeds) {
  constexpr double kPulse = 1.2;       // The banner at its tallest.
  constexpr double kFurthestGap = 20;  // The clearance and a step to spare, and a little over.
  UseDevice(kStageWidths[0]);
  for (const bool banner : {false, true}) {
    SCOPED_TRACE(banner ? "with the banner" : "without");
    if (banner) {
      ServeBanner();
      // The banner is served before the restart because an advert is fetched on entering the map.
      Restart();
    }
    OpenMap();
    Wait();
    while (!Windows().empty()) TapAndWait("no");
    for (int visit = 0; visit < 2; ++visit) {
      const DisplayObject& tag = *Island().Find("lev_1");
      // Pulls the map away from the first level, so that BringToMiddle has to bring the tag back
      // by itself. The three seconds let any coasting or springing back end first.
      Drag({140, 100}, {140, 500}, 40);
      RunSeconds(3);
      BringToMiddle(tag);
      const Rect picture = Island().ToStage().Enclose({{}, Island().PictureSize()});
      const bool covers_stage =
          picture.x <= 0 && picture.Right() >= Config::space && picture.y <= 0 && picture.Bottom() >= kStageHeight;
      // Without the banner the map has to fill the stage. With it, the map must have left an edge,
      // or the tag would still be covered.
      EXPECT_EQ(covers_stage, !banner);
      ASSERT_TRUE(Reach(tag));
      if (banner) {
        const Image& shown = *Map().Find<Image>("advert");
        const Vec2 size = shown.region().Size() * shown.scale_x;
        const Rect reach{0, kStageHeight - size.y * kPulse, size.x, size.y * kPulse};
        const Rect face = tag.StageBounds();
        // The tag is clear of the banner if it is past it in one direction, so the larger gap
        // counts. A tag 12 units above the banner that overlaps it sideways by 30 gives max(-30,
        // 12) = 12, which lies within the limits.
        EXPECT_THAT(std::max(face.x - reach.Right(), reach.y - face.Bottom()),
                    testing::AllOf(testing::Gt(0), testing::Le(kFurthestGap)));
      }
      Go("from_map_to_map");
      Wait();
    }
  }
}

TEST_F(MapTest, ATouchThatMovesMoreThanFifteenUnitsIsADragAndNotATap) {
  Enter(24);
  // Either axis alone can pass the limit. The tap further down moves 15 both ways, about 21 in a
  // straight line, and still counts as a tap, so the distance is taken by axis.
  for (const Vec2 drag : {Vec2{15.5, 0}, Vec2{-3, -15.25}}) {
    // Looked up again for each drag, since the one before has moved the map.
    const Vec2 tag = *Reach("lev_25");
    Drag(tag, tag + drag, 1);
    ASSERT_THAT(Windows(), IsEmpty()) << drag.x << ", " << drag.y;
    RunSeconds(3);
  }
  const Vec2 tag = *Reach("lev_25");
  Drag(tag, tag + Vec2{15, -15}, 1);
  EXPECT_EQ(TopWindow(), "start_level");
}

TEST_F(MapTest, AFlickCoastsOnAndSpringsBackFromTheEdge) {
  Enter(30);
  // Returns how far the map goes on after the release. The first move of 20 gets past the drag's
  // threshold, and the last step sets the speed.
  const auto coast_after = [this](double last_step) {
    Press({500, 200});
    Move({500, 220});
    Move({500, 220 + last_step});
    const double released_at = Island().y;
    Release({500, 220 + last_step});
    RunSeconds(2);
    return Island().y - released_at;
  };
  // A last step of 10.5 is too slow to coast. One of -11.5 counts as 11 and slows by one a frame:
  // 11 + 10 + ... + 1 = 66. One of 40 is held to 30, and 30 + 29 + ... + 1 = 465.
  EXPECT_NEAR(coast_after(10.5), 0, 0.001);
  EXPECT_NEAR(coast_after(-11.5), -66, 0.001);
  EXPECT_NEAR(coast_after(40), 465, 0.001);
  for (int flick = 0; flick < 5; ++flick) coast_after(40);
  EXPECT_EQ(Island().Position(), Vec2(0, 0));
}

TEST_F(MapTest, ATapThatSlidesALittleOpensItsLevelAndTheMapCoastsOn) {
  Enter(30);
  const Vec2 tag = *Reach("lev_31");
  const double start = Island().y;
  Press(tag);
  Move(tag + Vec2{0, 13});
  Release(tag + Vec2{0, 13});
  RunSeconds(1);
  EXPECT_EQ(TopWindow(), "start_level");
  // Thirteen units stay under the threshold of 15, so the map does not follow the finger. The
  // whole distance is the coasting after the release, 13 + 12 + ... + 1 = 91.
  EXPECT_NEAR(Island().y - start, 13 + 12 + 11 + 10 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2 + 1, 0.001);
}

TEST_F(MapTest, AnUprightScreenNarrowerThanEightCentimetresScrollsSideways) {
  Enter(30);
  for (const double centimetres : {6.0, 10.0}) {
    SCOPED_TRACE(centimetres);
    // Picks the density at which 1080 pixels measure the wanted width: 457.2 dots an inch for 6
    // cm.
    Config::DPI = 1080 * 2.54 / centimetres;
    Resize(1080, 2340);
    RunSeconds(3);
    const double space = Config::space;
    // The map is widened to what 8 cm would show. At 6 cm a stage of 295 units gets 295 * (8 / 6 -
    // 1), about 98 units to scroll; at 10 cm the factor is held at 1 and nothing is left to
    // scroll.
    const double reach = space * (std::max(8 / centimetres, 1.0) - 1);
    EXPECT_NEAR(Island().PictureSize().x * Island().scale_x, space + reach, 1);

    // Sixty steps of 5 units are too slow for a flick, so the map stops where the finger or the
    // edge leaves it.
    Drag({space / 2, 300}, {space / 2 + 300, 300}, 60);
    RunSeconds(2);
    const double right_end = Island().x;
    Drag({space / 2, 300}, {space / 2 - 300, 300}, 60);
    RunSeconds(2);
    EXPECT_NEAR(right_end - Island().x, reach, 10);
    EXPECT_GE(Island().x, -reach - 1);
    EXPECT_LE(right_end, 0);
  }
}

TEST_F(MapTest, AFurthestLevelNearTheTopBringsTheMapToItsTopEdge) {
  // Centring a level this near the top would pull the map's edge into the stage, so the map has to
  // stop at 0 instead.
  Enter(59, [](GameData& data) { data.maps[0].levels[59].qel_map_y = 120; });
  ASSERT_LT(120 * Island().scale_x, kStageHeight / 2);
  RunSeconds(3);
  EXPECT_EQ(Island().y, 0);
  EXPECT_TRUE(CanTap("lev_60"));
}

TEST_F(MapTest, UnderTheBusyOverlayTheMapStillDragsButItsKeysDoNothing) {
  Enter(30);
  const Vec2 tag = *Reach("lev_31");
  Map().CreateBlock("fb_block");
  EXPECT_TRUE(Shows(Config::Text("fb_block")));
  TapAt(tag);
  Wait();
  EXPECT_THAT(Windows(), IsEmpty());
  const double start = Island().y;
  Drag({500, 300}, {500, 200}, 10);
  // The drag is 100 units long, but its first steps go into passing the threshold, so the map
  // moves by less than that.
  EXPECT_LT(Island().y, start - 50);

  Map().RemoveBlock();
  // The second call finds no overlay left and must change nothing.
  Map().RemoveBlock();
  EXPECT_FALSE(Shows(Config::Text("fb_block")));
  EXPECT_TRUE(CanTap("lev_31"));
}

TEST_F(MapTest, WhatALevelTapOpensDependsOnItsLockAndTheHearts) {
  Enter(6, [](GameData& data) {
    // Index 8 is lev_9, two levels beyond lev_7, the next to play after six wins.
    LevelData& gate = data.maps[0].levels[8];
    gate.id = "wall_9";
    gate.wall = true;
  });
  struct Case {
    int hearts;
    std::string_view tap;
    std::string_view window;
  };
  // One heart is enough to be offered a level. With none, the tap on the level leads to the same
  // window as the heart itself.
  for (const Case& tap : {Case{5, "heart", "not_full_hearts"}, Case{0, "lev_7", "not_full_hearts"},
                          Case{1, "lev_7", "start_level"}, Case{5, "lev_9", "no_permission"}}) {
    SCOPED_TRACE(tap.tap);
    Config::hearts = tap.hearts;
    TapAndWait(tap.tap);
    EXPECT_THAT(Windows(), ElementsAre(tap.window));
    EXPECT_FALSE(CanTap("lev_1"));
    TapAndWait("no");
    EXPECT_THAT(Windows(), IsEmpty());
  }
  EXPECT_EQ(Saved("wallSave"), "");
}

TEST_F(MapTest, TheMapComesBackOnlyWithItsLastWindowAndAClosingOneGoesWithTheNext) {
  Enter(6);
  Map().CreateWindow("settings_panel");
  Map().CreateWindow("no_permission");
  Wait();
  TapAndWait("no");
  EXPECT_THAT(Windows(), ElementsAre("settings_panel"));
  EXPECT_FALSE(CanTap("lev_1"));
  TapAndWait("no");
  EXPECT_TRUE(Map().winds.IsEmpty());
  EXPECT_TRUE(CanTap("lev_1"));

  // Upright, a window is small enough to go as soon as another one has faded.
  Turn();
  Map().CreateWindow("settings_panel");
  Map().CreateWindow("no_permission");
  Wait();
  // The second window is told to close 20 frames after the first, and 11 frames later both must be
  // gone and the map must take taps again.
  Tap("no");
  Run(20);
  Tap("no");
  Run(11);
  EXPECT_TRUE(Map().winds.IsEmpty());
  EXPECT_TRUE(CanTap("lev_1"));
}

TEST_F(MapTest, TurningTheDeviceFitsAnOpenWindowAndLetsAClosingOneFinish) {
  Enter(6);
  TapAndWait("lev_7");
  Map().CreateWindow("no_permission");
  // Ten frames leave the new window partway through its opening. Turning then has to finish it at
  // once, at full alpha and fitted to the new width.
  Run(10);
  Turn();
  const WindowPattern& opening = *Map().winds.Find("no_permission");
  const WindowPattern& start = *Map().winds.Find("start_level");
  for (const WindowPattern* window : {&opening, &start}) {
    EXPECT_EQ(window->alpha, 1);
    EXPECT_LE(window->scale_x, Config::wind_scale_port);
    EXPECT_LE(window->Bounds().width, Config::space + 0.01);
    EXPECT_EQ(window->x, Config::space / 2);
  }
  Tap("no");
  Run(5);
  Turn();
  // This is the last use of opening, because the window is gone after the wait. That its alpha is
  // still below 1 shows that the turn did not undo the closing.
  EXPECT_LT(opening.alpha, 1);
  Wait();
  EXPECT_THAT(Windows(), ElementsAre("start_level"));
  EXPECT_EQ(start.scale_x, std::min(Config::wind_scale_land, Config::space / start.LocalBounds().width));
}

TEST_F(MapTest, BothCountdownsStepOnceASecondHalfASecondApart) {
  PresetHearts(4);
  Preset("post_wait", "true");
  Preset("post_time", std::to_string(clock.now_ms));
  Launch(6);
  Config::main->CreateDark("destroy_menu");
  // Stops on the frame that builds the map. Running on until things settle could miss the first
  // texts that are waited for below.
  RunUntil([] { return Config::map != nullptr; });
  const auto frame_showing = [this](std::string_view text) {
    RunUntil([&] { return Shows(text); });
    return frames();
  };
  // The waits only run forwards, so the texts must be asked for in the order in which they appear.
  const int hearts = frame_showing("29:59");
  const int post = frame_showing("23:59:59");
  EXPECT_EQ(post - hearts, 30);
  // A countdown changes its text every 61 frames, while the two of them stay 30 frames apart.
  EXPECT_EQ(frame_showing("29:58") - hearts, 61);
  EXPECT_EQ(frame_showing("23:59:58") - post, 61);
}

TEST_F(MapTest, AWindowEndsADrag) {
  Enter(30);
  const double start = Island().y;
  Press({500, 200});
  Move({500, 220});
  Move({500, 225});
  Map().CreateWindow("settings_panel");
  Move({500, 400});
  // The move of 20 only gets past the threshold, so the map has followed the 5 units after it. The
  // move to 400 comes after the window has opened and adds nothing.
  EXPECT_NEAR(Island().y, start + 5, 0.001);
}

TEST_F(MapTest, ATouchThatBeganOnTheTransitionDoesNotHoldTheMap) {
  Launch(6);
  Config::main->CreateDark("destroy_menu");
  RunUntil([] { return Config::map != nullptr; });
  // The map exists by now, but the transition still lies over it, so the press goes to the
  // transition and the release comes when it is gone.
  Press({500, 300});
  Wait();
  Release({500, 300});
  Wait();
  EXPECT_EQ(Island().x, 0);
}

TEST_F(MapTest, TheMarkerWalksToTheNewLevelWhichThenOpens) {
  ComeFromWin(1);
  Run(85);
  EXPECT_EQ(Map().player_icon().Position(), Map().shown().PlaceOf(0));
  Run(100);
  EXPECT_EQ(Map().player_icon().Position(), Map().shown().PlaceOf(1));
  // The marker arrives first and the tag opens afterwards, so for a while it stands on a level
  // that still wears its lock.
  EXPECT_TRUE(Wears("lev_2", "new_level_lock"));
  Wait();
  EXPECT_TRUE(Wears("lev_2", "new_level_icon"));
  EXPECT_EQ(Config::next_step, -1);
}

TEST_F(MapTest, ANewBoosterHoldsTheWalkBackAndLeavingFinishesIt) {
  ComeFromWin(3);
  // Six seconds are about twice what the walk takes, so a marker still on its old place is being
  // held back by the window.
  RunSeconds(6);
  EXPECT_EQ(Map().player_icon().Position(), Map().shown().PlaceOf(2));
  TapAndWait("buff_unlock_ok");
  Run(30);
  EXPECT_NE(Map().player_icon().Position(), Map().shown().PlaceOf(2));

  // Leaves in the middle of the walk. On the return the marker must be at its goal and the level
  // open, with nothing announced again.
  TapAndWait("bank");
  TapAndWait("no_bank");
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(Map().player_icon().Position(), Map().shown().PlaceOf(3));
  EXPECT_TRUE(Wears("lev_4", "new_level_icon"));
}

TEST_F(MapTest, TheHeartsCatchUpWithTheClockWhenTheMapIsBuilt) {
  struct Case {
    int hearts;
    int seconds_ago;
    int caught_up;
    std::string_view shown;
  };
  Launch(6);
  // A heart takes 1800 seconds. After 6300 three are due with 900 left over, so none becomes three
  // with 15:00 to go, and two becomes the full five. A start 600 seconds in the future earns
  // nothing and shows the full half hour.
  for (const Case& test : {Case{2, 6300, 5, "All"}, Case{0, 6300, 3, "15:00"}, Case{4, -600, 4, "30:00"}}) {
    SCOPED_TRACE(test.hearts);
    PresetHearts(test.hearts, test.seconds_ago);
    Restart();
    OpenMap();
    EXPECT_EQ(Config::hearts, test.caught_up);
    EXPECT_TRUE(Shows(test.shown));
    EXPECT_TRUE(Shows(std::to_string(test.caught_up)));
  }
}

TEST_F(MapTest, HeartsComeBackOneByOneWhileTheMapIsShown) {
  PresetHearts(3);
  Enter(6, [](GameData& data) { data.cd_time = 4; });
  RunUntil([this] { return Shows("00:00"); });
  // The text 00:00 stands for 61 frames like any other, and the heart comes on the last of them.
  Run(60);
  EXPECT_EQ(Config::hearts, 3);
  Run(1);
  EXPECT_EQ(Config::hearts, 4);
  EXPECT_TRUE(Shows("00:04"));
  // Five texts, from 00:04 down to 00:00, at 61 frames each bring the last heart.
  Run(5 * 61);
  EXPECT_EQ(Config::hearts, 5);
  EXPECT_TRUE(Shows("All"));
}

TEST_F(MapTest, CountdownsGoOnAcrossARestartAndSurviveAClockSetBack) {
  PresetHearts(0, 6300);
  Preset("post_wait", "true");
  // An hour of the 24 has gone, so the wait for the post resumes at 23:00:00 and has stepped once
  // after 31 frames.
  Preset("post_time", std::to_string(clock.now_ms - 3'600'000));
  Launch(6);
  OpenMap();
  EXPECT_EQ(Config::hearts, 3);
  Run(31);
  EXPECT_TRUE(Shows("14:59") && Shows("22:59:59"));

  Pause();
  // With the clock a day back, both start times lie in the future. The hearts are kept, and both
  // countdowns show their full length.
  clock.AdvanceSeconds(-86400);
  Restart();
  OpenMap();
  Run(31);
  EXPECT_EQ(Config::hearts, 3);
  EXPECT_TRUE(Shows("29:59") && Shows("23:59:59"));

  Pause();
  // Takes back the day and adds half an hour. Only that half hour counts, so one heart is added
  // and not a day's worth.
  clock.AdvanceSeconds(86400 + 1800);
  Resume();
  EXPECT_EQ(Config::hearts, 4);
  EXPECT_TRUE(Shows("4"));
}

TEST_F(MapTest, ALanguageSwitchRetextsTheMapButLeavesACountdown) {
  // Of a heart's 1800 seconds 1795 have gone. The first language switch still finds a countdown,
  // which must stay; by the second, eight seconds later, the hearts are full.
  PresetHearts(4, 1795);
  Enter(6);
  Tap("settings");
  Run(30);
  const auto button_shows = [](std::string_view name, std::string_view picture) {
    return Map().Find<Image>(name)->region() == Config::atlas[picture];
  };
  Tap("lang_btn");
  EXPECT_TRUE(Shows(Config::lang_ru->texts().at("settings")) && Shows(Config::Text("fb_login_btn")));
  EXPECT_FALSE(Shows(Config::Text("full_hearts")));
  EXPECT_TRUE(button_shows("lang_btn", "btn_ru"));
  EXPECT_EQ(Saved("lang"), "1");
  RunSeconds(8);
  Tap("lang_btn");
  EXPECT_TRUE(Shows("All"));
  EXPECT_TRUE(button_shows("lang_btn", "btn_eng"));
  EXPECT_EQ(Saved("lang"), "2");

  Tap("music_btn");
  EXPECT_EQ(audio.music, "");
  EXPECT_TRUE(button_shows("music_btn", "music_off"));
  Tap("music_btn");
  EXPECT_EQ(audio.music, "map_1");
  Tap("sound_btn");
  EXPECT_TRUE(button_shows("sound_btn", "sound_off"));
  // Two values joined: "-1" for the sound, which is off, and "1" for the music, which is on.
  EXPECT_EQ(Saved("sound") + Saved("music"), "-11");
  Tap("sound_btn");
  EXPECT_EQ(audio.music, "map_1");
  EXPECT_EQ(Saved("sound"), "1");
}

}  // namespace
}  // namespace torvane
