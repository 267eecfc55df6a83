// The shipped tutorials, played by someone who sees only the stage.

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/grid.h"
#include "board/layers.h"
#include "level/boosters.h"
#include "level/goal_row.h"
#include "level/limit_panel.h"
#include "level/star_meter.h"
#include "level/tutorial.h"
#include "support/level_play.h"
#include "support/shipped_data.h"

namespace torvane {
namespace {

// The stage is 280, 295, 480 and 630 units wide, then 650, 853, 1176 and 1500.
constexpr std::array<TestDevice, 8> kDevices = {{{"slim_upright", 1050, 2400, 420},
                                                 kPhoneUpright,
                                                 kTabletUpright,
                                                 {"squat_upright", 630, 640, 96},
                                                 {"squat", 650, 640, 420},
                                                 kTablet,
                                                 kDesktop,
                                                 {"wide", 2400, 1024, 420}}};

// A step by its level's number and its place in the script, from 1.
using StepOf = std::pair<int, int>;

// The mascot cannot stand where these steps put it on the screen that their places are written for: the five by four
// cells that the big bomb needs leave no room beside them for the mascot at its full size.
const std::map<std::string_view, std::vector<StepOf>> kMovedFromItsPlace = {{"desktop", {{18, 1}}}};

// The mascot hides a control or a panel in these steps. The flower gem's four by four cells reach so high on an upright
// tablet's board, and on a squat upright one, that the room left above them is less than the mascot's height; its own
// place stays on the stage and off the hole, so it stands there, over the top bar.
const std::map<std::string_view, std::vector<StepOf>> kCoveringAControl = {{"tablet_upright", {{5, 1}}},
                                                                           {"squat_upright", {{5, 1}}}};

// The power of the special gem that a step is about to fire.
const std::map<std::string, int> kFiredPowers = {
    {"tutor_line_fire", 4}, {"tutor_bomb_fire", 5}, {"tutor_flower_fire", 6}, {"tutor_big_bomb_fire", 7}};

const Tutorial& Lesson() { return LiveLevel().tutorial(); }

// Null on a step that has none.
const DisplayObject* Arrow() {
  const DisplayObject* arrow = nullptr;
  Lesson().overlay()->ForEachDescendant([&](const DisplayObject& object) {
    for (const char* name : {"left", "right", "up", "down"}) {
      if (object.visible && object.name == name) arrow = &object;
    }
  });
  return arrow;
}

// The ends of the arrow as drawn, on the stage.
Vec2 Tip(const DisplayObject& arrow) { return arrow.LocalToStage({arrow.pivot_x * 0.95, arrow.pivot_y}); }
Vec2 Tail(const DisplayObject& arrow) { return arrow.LocalToStage({arrow.pivot_x * 0.1, arrow.pivot_y}); }

void ExpectClearView(const Rig& rig) {
  const TutorialOverlay& overlay = *Lesson().overlay();
  const Rect stage{-0.01, -0.01, rig.stage().size.x + 0.02, rig.stage().size.y + 0.02};
  const DisplayObject* arrow = Arrow();
  for (const char* name : {"mascot", "mes_back"}) {
    const Rect part = overlay.Find(name)->StageBounds();
    EXPECT_TRUE(stage.Contains(part.Corner()) && stage.Contains({part.Right(), part.Bottom()})) << name;
    EXPECT_TRUE(part.Intersection(overlay.Hole()).IsEmpty()) << name;
    EXPECT_TRUE(!arrow || part.Intersection(arrow->StageBounds()).IsEmpty()) << name;
  }
  EXPECT_TRUE(!arrow || stage.Contains(arrow->StageBounds().Center()));
}

double Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

// What a step lights: its cells, its booster, or the blocks of the left panel that its hole was cut around.
std::vector<Rect> Shown(const TutorStep& step) {
  std::vector<Rect> shown;
  const double cell_side = kCellSize * LiveLevel().board().par_cont()->scale_x;
  for (const TutorCell& cell : step.cells) {
    shown.push_back({CellPosition({cell.row, cell.column}) - Vec2{cell_side, cell_side} / 2, {cell_side, cell_side}});
  }
  for (const BoosterId id : step.boosters) shown.push_back(BoosterButton(id).StageBounds());
  if (step.dark.mode != DarkMode::kLeft) return shown;
  LiveLevel().ForEachDescendant([&](const DisplayObject& object) {
    const bool block = dynamic_cast<const LimitPanel*>(&object) || dynamic_cast<const GoalRow*>(&object);
    if (block && Lesson().overlay()->Hole().Contains(object.StageBounds().Center())) {
      shown.push_back(object.StageBounds());
    }
  });
  return shown;
}

bool Within(const Rect& room, const Rect& part) {
  constexpr double kSlack = 0.01;
  return part.x > room.x - kSlack && part.y > room.y - kSlack && part.Right() < room.Right() + kSlack &&
         part.Bottom() < room.Bottom() + kSlack;
}

// The lit area, its rounded corners and the dim around it lie on the stage, with the dim on every side of it, and the
// lit area still holds what the step shows, nearly all that its hole as written holds of it on the stage.
void ExpectLitAreaWhole(const Rig& rig) {
  const TutorialOverlay& overlay = *Lesson().overlay();
  const Rect lit = overlay.LitArea();
  const Rect stage{{0, 0}, rig.stage().size};
  EXPECT_GE(std::min({lit.x, lit.y, stage.Right() - lit.Right(), stage.Bottom() - lit.Bottom()}), 1)
      << fmt::format("lit from ({}, {}) to ({}, {})", lit.x, lit.y, lit.Right(), lit.Bottom());
  // The dim is the overlay's first layer, with the arrows and the hole's rounded corners, which alone take no touch.
  const auto& dim = dynamic_cast<const Container&>(*overlay.Children().front());
  for (const auto& piece : dim.Children()) {
    if (dynamic_cast<const TutorArrow*>(piece.get())) continue;
    EXPECT_TRUE(Within(stage, piece->StageBounds())) << "the dim leaves the stage";
    const bool rounding = !piece->touchable;
    EXPECT_TRUE(!rounding || Within(lit, piece->StageBounds())) << "a rounded corner leaves the lit area";
  }
  const std::vector<Rect> shown = Shown(*Lesson().step());
  EXPECT_FALSE(shown.empty()) << "the step lights nothing";
  const Rect written = overlay.Hole().Intersection(stage);
  for (const Rect& part : shown) {
    EXPECT_TRUE(lit.Contains(part.Center()));
    EXPECT_GE(Area(part.Intersection(lit)), 0.9 * Area(part.Intersection(written))) << "it lights too little of it";
  }
}

bool IsShown(const DisplayObject& object) {
  for (const DisplayObject* each = &object; each; each = each->Parent()) {
    if (!each->visible || each->alpha == 0) return false;
  }
  return true;
}

// The level's controls and panels that are in sight, on the stage.
std::vector<Rect> Controls() {
  std::vector<Rect> controls;
  LiveLevel().ForEachDescendant([&](const DisplayObject& object) {
    const bool control = dynamic_cast<const BuffBtn*>(&object) || dynamic_cast<const LimitPanel*>(&object) ||
                         dynamic_cast<const GoalRow*>(&object) || dynamic_cast<const StarMeter*>(&object) ||
                         object.name == "settings" || object.name == "quit_buff";
    if (control && IsShown(object)) controls.push_back(object.StageBounds());
  });
  return controls;
}

// Whether the mascot or its bubble lies over one of them.
bool CoversAControl() {
  const TutorialOverlay& overlay = *Lesson().overlay();
  const std::vector<Rect> controls = Controls();
  return std::ranges::any_of(std::array{"mascot", "mes_back"}, [&](const char* name) {
    const Rect part = overlay.Find(name)->StageBounds();
    return std::ranges::any_of(controls, [&](const Rect& control) { return !part.Intersection(control).IsEmpty(); });
  });
}

// Whether the bubble stands at its full size where the step puts it, measured from the hole's corner.
bool StandsAsWritten() {
  const TutorMessage& message = Lesson().step()->message;
  const bool upright = Config::IsPortrait();
  const DisplayObject& bubble = *Lesson().overlay()->Find("mes_back");
  const Vec2 written = Lesson().overlay()->Hole().Corner() +
                       (upright ? Vec2{message.vert_x, message.vert_y} : Vec2{message.x, message.y});
  const Vec2 centre = bubble.StageBounds().Center();
  return std::hypot(centre.x - written.x, centre.y - written.y) < 0.01 &&
         std::abs(bubble.ToStage().y_axis.y - (upright ? 0.6 : 1)) < 1e-9;
}

// What a player sees of the steps.
struct Seen {
  std::vector<StepOf> moved;
  std::vector<StepOf> covering;
};

std::optional<Cell> CellAt(const Rig& rig, Vec2 at) { return Board::CellOf(rig.stage().HitTest(at)); }

// Watches the arrow through one sway: its tail lies on the listed cell and its tip on the cell that the swipe takes
// that gem to. Then puts a finger on the tail and draws it a cell's length the way the arrow points.
void SwipeAlongArrow(Rig& rig, const TutorCell& listed) {
  const DisplayObject& arrow = *Arrow();
  const Cell from{listed.row, listed.column};
  const Cell to = from + Step(*DirectionOf(listed.move));
  for (int frame = 0; frame < 60; frame += 5) {
    EXPECT_EQ(CellAt(rig, Tail(arrow)), from) << "frame " << frame;
    EXPECT_EQ(CellAt(rig, Tip(arrow)), to) << "frame " << frame;
    rig.Run(5);
  }
  if (const auto fired = kFiredPowers.find(Lesson().step()->message.mes); fired != kFiredPowers.end()) {
    EXPECT_EQ(LiveLevel().board().At(from).power, fired->second);
  }
  const Vec2 tail = Tail(arrow);
  const Vec2 along = Tip(arrow) - tail;
  const double one_cell = kCellSize * LiveLevel().board().par_cont()->scale_x;
  const Vec2 end = tail + along / std::hypot(along.x, along.y) * one_cell;
  rig.Press(tail);
  rig.Move(end);
  rig.Release(end);
}

// Looks from the tip, in the middle of the arrow's sway, the way it points, and taps the first cell or booster there.
void TapWhereArrowPoints(Rig& rig) {
  const DisplayObject& arrow = *Arrow();
  const Vec2 first = Tip(arrow);
  rig.Run(30);
  const Vec2 tip = (first + Tip(arrow)) / 2;
  const Vec2 along = arrow.ToStage().x_axis / std::hypot(arrow.ToStage().x_axis.x, arrow.ToStage().x_axis.y);
  const TutorStep& step = *Lesson().step();
  for (double distance = 0; distance < 64; distance += 2) {
    const Vec2 target = tip + along * distance;
    const DisplayObject* hit = rig.stage().HitTest(target);
    const BuffBtn* button = nullptr;
    for (const DisplayObject* object = hit; object && !button; object = object->Parent()) {
      button = dynamic_cast<const BuffBtn*>(object);
    }
    const std::optional<Cell> cell = Board::CellOf(hit);
    if (!button && !cell) continue;
    if (step.cells.empty()) {
      ASSERT_TRUE(button) << "the arrow points at a cell";
      EXPECT_EQ(button->booster.id, step.boosters.front());
    } else {
      EXPECT_EQ(cell, (Cell{step.cells.front().row, step.cells.front().column}));
    }
    return rig.TapAt(target + along * 6);
  }
  FAIL() << "the arrow points at nothing";
}

void FollowArrow(Rig& rig) {
  const TutorStep& step = *Lesson().step();
  if (step.mascot) {
    EXPECT_FALSE(Arrow());
    return rig.Tap("mascot");
  }
  ASSERT_TRUE(Arrow()) << "the step shows no arrow";
  if (!step.cells.empty() && DirectionOf(step.cells.front().move)) return SwipeAlongArrow(rig, step.cells.front());
  TapWhereArrowPoints(rig);
}

std::vector<int> Kinds() {
  std::vector<int> kinds;
  for (const Zone* zone : LiveLevel().board().grid().Backwards()) kinds.push_back(zone->type);
  return kinds;
}

void PlayStep(Rig& rig, StepOf name, Seen& seen) {
  const TutorStep* step = Lesson().step();
  SCOPED_TRACE(step->message.mes);
  rig.RunSeconds(step->message.tween_time);
  ExpectClearView(rig);
  ExpectLitAreaWhole(rig);
  if (!StandsAsWritten()) seen.moved.push_back(name);
  if (CoversAControl()) seen.covering.push_back(name);
  const std::vector<int> kinds = Kinds();
  const int score = LiveLevel().rules().score.points();
  FollowArrow(rig);
  ASSERT_NE(Lesson().step(), step);
  WaitForRest(rig);
  EXPECT_EQ(Kinds() != kinds || LiveLevel().rules().score.points() > score, !step->cells.empty());
  EXPECT_EQ(LiveLevel().boosters().IsSelecting(), !step->boosters.empty());
}

class LessonsTest : public testing::TestWithParam<int> {};

// The mascots' places are written for a desktop and an upright phone. Elsewhere the mascot may have to step aside.
TEST_P(LessonsTest, EveryTutorialIsCompletedByFollowingItsArrows) {
  const GameData data = ShippedGameData();
  ASSERT_FALSE(data.tutorials.empty());
  const TestDevice& device = kDevices[GetParam()];
  Seen seen;
  Rig rig;
  rig.UseDevice(device);
  rig.PresetProgress(data.LevelCount(0));
  rig.OpenMap();
  Config::random = Random(GetParam() + 1);
  for (const TutorialData& script : data.tutorials) {
    const int number = data.LevelsBefore(script.map) + script.lev + 1;
    SCOPED_TRACE(fmt::format("level {}", number));
    rig.OpenLevel(number);
    StartLevel(rig);
    for (int step = 1; step <= std::ssize(script.steps); ++step) {
      ASSERT_NO_FATAL_FAILURE(PlayStep(rig, {number, step}, seen));
    }
    EXPECT_FALSE(Lesson().IsActive());
    rig.OpenMap();
  }
  const auto listed = [&device](const auto& steps) {
    const auto found = steps.find(device.name);
    return found == steps.end() ? std::vector<StepOf>() : found->second;
  };
  if (device.name == kDesktop.name || device.name == kPhoneUpright.name) {
    EXPECT_EQ(seen.moved, listed(kMovedFromItsPlace)) << "where the mascot does not stand as written";
  }
  EXPECT_EQ(seen.covering, listed(kCoveringAControl)) << "where the mascot hides a control";
}

INSTANTIATE_TEST_SUITE_P(OnEachDeviceWithItsOwnSeed, LessonsTest, testing::Range(0, static_cast<int>(kDevices.size())),
                         [](const auto& info) { return std::string(kDevices[info.param].name); });

}  // namespace
}  // namespace torvane
