// The shipped tutorials, played by someone who sees only the stage.

#include <cmath>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/grid.h"
#include "board/layers.h"
#include "level/boosters.h"
#include "level/tutorial.h"
#include "support/level_play.h"
#include "support/shipped_data.h"

namespace torvane {
namespace {

// The stage is 280, 295, 480 and 630 units wide, then 650, 853, 1176 and 1500.
constexpr std::array<TestDevice, 8> kDevices = {{{"slim_upright", 1050, 2400, 420},
                                                 kPhoneUpright,
                                                 {"tablet_upright", 1536, 2048, 264},
                                                 {"squat_upright", 630, 640, 96},
                                                 {"squat", 650, 640, 420},
                                                 kTablet,
                                                 kDesktop,
                                                 {"wide", 2400, 1024, 420}}};

// The power of the special gem that a step is about to fire.
const std::map<std::string, int> kFiredPowers = {
    {"tutor_line_fire", 4}, {"tutor_bomb_fire", 5}, {"tutor_flower_fire", 6}, {"tutor_big_bomb_fire", 7}};

const Tutorial& Lesson() { return LiveLevel().tutorial(); }

const DisplayObject& Arrow() {
  const DisplayObject* arrow = nullptr;
  Lesson().overlay()->ForEachDescendant([&](const DisplayObject& object) {
    for (const char* name : {"left", "right", "up", "down"}) {
      if (object.visible && object.name == name) arrow = &object;
    }
  });
  if (!arrow) throw std::runtime_error("the step shows no arrow");
  return *arrow;
}

Vec2 Tip(const DisplayObject& arrow) { return arrow.LocalToStage({arrow.pivot_x, arrow.pivot_y}); }

void ExpectClearView(const Rig& rig) {
  const TutorialOverlay& overlay = *Lesson().overlay();
  const Rect stage{-0.01, -0.01, rig.stage().size.x + 0.02, rig.stage().size.y + 0.02};
  for (const char* name : {"mascot", "mes_back"}) {
    const Rect part = overlay.Find(name)->StageBounds();
    EXPECT_TRUE(stage.Contains(part.Corner()) && stage.Contains({part.Right(), part.Bottom()})) << name;
    EXPECT_TRUE(part.Intersection(overlay.Hole()).IsEmpty()) << name;
    EXPECT_TRUE(Lesson().step()->mascot || part.Intersection(Arrow().StageBounds()).IsEmpty()) << name;
  }
  EXPECT_TRUE(stage.Contains(Arrow().StageBounds().Center()));
}

// Puts a finger down a little beyond the middle of the arrow's sway, and draws it one cell the way the arrow points.
void FollowArrow(Rig& rig) {
  const DisplayObject& arrow = Arrow();
  const Vec2 first = Tip(arrow);
  rig.Run(30);
  const Vec2 along = arrow.ToStage().x_axis;
  const Vec2 target = (first + Tip(arrow)) / 2 + along * 40;
  const double one_cell = kCellSize * LiveLevel().board().par_cont()->scale_x;
  const Vec2 end = target + along / std::hypot(along.x, along.y) * one_cell;
  const std::optional<Cell> cell = Board::CellOf(rig.stage().HitTest(target));
  if (const auto fired = kFiredPowers.find(Lesson().step()->message.mes); fired != kFiredPowers.end()) {
    ASSERT_TRUE(cell);
    EXPECT_EQ(LiveLevel().board().At(*cell).power, fired->second);
  }
  rig.Press(target);
  rig.Move(end);
  rig.Release(end);
}

std::vector<int> Kinds() {
  std::vector<int> kinds;
  for (const Zone* zone : LiveLevel().board().grid().Backwards()) kinds.push_back(zone->type);
  return kinds;
}

void PlayStep(Rig& rig) {
  const TutorStep* step = Lesson().step();
  SCOPED_TRACE(step->message.mes);
  rig.RunSeconds(step->message.tween_time);
  ExpectClearView(rig);
  const std::vector<int> kinds = Kinds();
  const int score = LiveLevel().rules().score.points();
  FollowArrow(rig);
  ASSERT_NE(Lesson().step(), step);
  WaitForRest(rig);
  EXPECT_EQ(Kinds() != kinds || LiveLevel().rules().score.points() > score, !step->cells.empty());
  EXPECT_EQ(LiveLevel().boosters().IsSelecting(), !step->boosters.empty());
}

class LessonsTest : public testing::TestWithParam<int> {};

TEST_P(LessonsTest, EveryTutorialIsCompletedByFollowingItsArrows) {
  const GameData data = ShippedGameData();
  ASSERT_FALSE(data.tutorials.empty());
  Rig rig;
  rig.UseDevice(kDevices[GetParam()]);
  rig.PresetProgress(data.LevelCount(0));
  rig.OpenMap();
  Config::random = Random(GetParam() + 1);
  for (const TutorialData& script : data.tutorials) {
    const int number = data.LevelsBefore(script.map) + script.lev + 1;
    SCOPED_TRACE(fmt::format("level {}", number));
    rig.OpenLevel(number);
    StartLevel(rig);
    for (std::size_t step = 0; step < script.steps.size(); ++step) ASSERT_NO_FATAL_FAILURE(PlayStep(rig));
    EXPECT_FALSE(Lesson().IsActive());
    rig.OpenMap();
  }
}

INSTANTIATE_TEST_SUITE_P(OnEachDeviceWithItsOwnSeed, LessonsTest, testing::Range(0, static_cast<int>(kDevices.size())),
                         [](const auto& info) { return std::string(kDevices[info.param].name); });

}  // namespace
}  // namespace torvane
