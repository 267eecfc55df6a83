#include "soak/world/player.h"

#include <string>

#include <gmock/gmock.h>

#include "map/map_manager.h"
#include "map/map_view.h"
#include "shell/config.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

using testing::MatchesRegex;

constexpr TestDevice kNarrowPhone{"narrow", 1080, 2468, 420};

class PlayerTest : public testing::Test, public Rig {
 protected:
  using Rig::Run;
  static MapManager& Map() { return dynamic_cast<MapManager&>(*Config::map); }
  static DisplayObject& Tag(int level) { return *Map().cont().Find("lev_" + std::to_string(level)); }

  void EnterMap(int levels_won) {
    PresetProgress(levels_won);
    OpenMap();
    Wait();
    while (!Windows().empty()) TapAndWait("no");
  }

  // Lets the player go on until a window opens, and counts the drags that took.
  int AdvanceToWindow(Player& player) {
    for (int turn = 0; turn < 30 && Windows().empty(); ++turn) {
      player.Advance();
      Run(40);
    }
    return player.drags();
  }
};

// The map is moved by hand, and the tag is tapped at once, before the map springs back.
TEST_F(PlayerTest, AFingerReachesWhatLittleOfATagIsOnTheStage) {
  struct Case {
    double on_stage;  // Of the tag's height, at the foot of the stage.
    bool reached;
  };
  EnterMap(5);
  for (const Case& test : {Case{0.15, true}, Case{0.6, true}, Case{0, false}}) {
    while (!Windows().empty()) TapAndWait("no");
    const Rect face = Tag(6).StageBounds();
    Map().cont().y += kStageHeight - face.height * test.on_stage - face.y;
    const std::optional<Vec2> at = Reach(Tag(6));
    ASSERT_EQ(at.has_value(), test.reached) << test.on_stage;
    if (!at) continue;
    EXPECT_GE(at->y, Tag(6).StageBounds().y) << test.on_stage;
    TapAt(*at);
    Wait();
    EXPECT_EQ(TopWindow(), "start_level") << test.on_stage;
    EXPECT_TRUE(Shows("Level 6")) << test.on_stage;
  }
}

TEST_F(PlayerTest, AfterADownloadItHeadsForTheLevelsOfTheMapThatIsShown) {
  EnterMap(40);
  EditGameData([](GameData& data) { data.maps[0].levels.resize(5); });
  Player player(*this, 1);
  AdvanceToWindow(player);
  EXPECT_EQ(TopWindow(), "start_level");
  EXPECT_TRUE(Shows("Level 41"));
}

// A banner as tall as a phone's lower quarter, over the first levels once the map keeps to its edges.
TEST_F(PlayerTest, ItTapsABannerAwayThatCoversTheLevelItWants) {
  UseDevice(kNarrowPhone);
  http.Serve("data_version.xml",
             R"(<data><advert_cont><advert title="http://ads.test/banner.png"/></advert_cont></data>)");
  http.Serve("banner.png", Png(165, 400));
  EnterMap(0);
  Drag({200, 300}, {100, 300}, 10);
  RunSeconds(3);
  ASSERT_FALSE(Reach(Tag(1)));

  Player player(*this, 1);
  player.Advance();
  Wait();
  EXPECT_EQ(TopWindow(), "adv_window");
  EXPECT_THAT(player.miss(), MatchesRegex("lev_1 at [0-9]+,[0-9]+ is under advert"));
  EXPECT_EQ(player.drags(), 0);

  while (TopWindow() != "start_level" && frames() < 60 * 60) {
    player.Advance();
    Run(20);
  }
  EXPECT_TRUE(Shows("Level 1"));
  EXPECT_EQ(player.miss(), "");
}

// The first level lies some two thousand units below the fortieth, where the map opens.
TEST_F(PlayerTest, ItFlicksTheMapTowardsALevelFarOff) {
  EnterMap(40);
  ASSERT_GT(Tag(1).StageBounds().y, 3 * kStageHeight);
  Player player(*this, 1);
  player.wanted = Player::Place{.map = 0, .level = 0};
  player.Advance();
  EXPECT_THAT(player.miss(), MatchesRegex("lev_1 at [0-9]+,[0-9]+ is off the stage"));
  EXPECT_LE(AdvanceToWindow(player), 4);
  EXPECT_EQ(TopWindow(), "start_level");
  EXPECT_TRUE(Shows("Level 1"));
}

}  // namespace
}  // namespace torvane
