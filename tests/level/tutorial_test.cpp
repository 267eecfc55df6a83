/*
 * Plays scripted lessons on a live level and checks that a step accepts the action it lists and
 * refuses others, that taught boosters cost no stock, and that the overlay puts its mascot and
 * arrows in the right place. Apart from the first test, which uses the game's own first level, a
 * test fills the script, calls Play and then sends touches through the rig. Progress is read from
 * the pointer that step() returns: the steps lie in one array, so first + 1 is the step after
 * first.
 */
#include "level/tutorial.h"

#include "board/zone.h"
#include "level/boosters.h"
#include "level/level_fixture.h"

namespace torvane {
namespace {

using enum BoosterId;

class TutorialTest : public LevelTest {
 protected:
  // Holes so large that it is the steps, not the dimming, that refuse the touches.
  static constexpr TutorDark kEverything{.x = -600, .y = -600, .width = 2000, .height = 2000};
  static inline const TutorMessage kOutOfTheWay{.mes = "tutor_swap", .y = 2000, .tween_time = 0.1};

  // Overwrites the dark area and the message of the step it is given, so a caller sets only the
  // actions. Steps run in the order they are added.
  void AddStep(TutorStep step) {
    step.dark = kEverything;
    step.message = kOutOfTheWay;
    script.push_back(std::move(step));
  }

  static const Tutorial& tutorial() { return LiveLevel().tutorial(); }
};

TEST_F(TutorialTest, TheFirstLevelTeachesTheSwipeEitherWayUp) {
  rig.OpenLevel(1);
  EXPECT_EQ(rig.TopWindow(), "");
  StartLevel(rig);
  rig.Wait();
  EXPECT_TRUE(rig.Shows(Config::Text("tutor_swap")));
  EXPECT_FALSE(rig.CanTap("settings"));
  // Turning the stage in the middle of a step must leave the step in force and its gesture still
  // possible.
  rig.Turn();
  FollowTutorStep(rig);
  EXPECT_TRUE(board().HasStarted());
  EXPECT_TRUE(PlayToEnd(rig));
}

TEST_F(TutorialTest, AStepLetsOnlyItsOwnActionThrough) {
  level.buffs = {kOneCell};
  AddStep({.mascot = true});
  AddStep({.cells = {{kMatch.row, kMatch.column, TutorMove::kUp}}});
  Play();
  rig.Wait();
  const TutorStep* first = tutorial().step();
  SwipeCell(rig, kMatch, Direction::kUp);
  TapBooster(rig, kOneCell);
  EXPECT_TRUE(board().IsAtRest());
  EXPECT_FALSE(LiveLevel().boosters().IsSelecting());
  EXPECT_EQ(tutorial().step(), first);

  // The first tap ends the mascot's step. The second finds a step that wants an upward swipe from
  // kMatch, so it is refused, as are a swipe the wrong way and one from another cell.
  rig.TapAndWait("mascot");
  rig.Tap("mascot");
  SwipeCell(rig, kMatch, Direction::kLeft);
  SwipeCell(rig, {0, 1}, Direction::kDown);
  EXPECT_TRUE(board().IsAtRest());
  EXPECT_EQ(tutorial().step(), first + 1);

  Match();
  EXPECT_EQ(rules().limit.moves_cnt(), 19);
  EXPECT_FALSE(tutorial().IsActive());
  EXPECT_FALSE(rig.CanTap("mascot"));
}

TEST_F(TutorialTest, TaughtBoostersWorkWithoutStockAndNeverGoBelowNone) {
  // Both boosters start at -1, which means none in stock. Using them in the lesson must leave -1
  // and not lower it to -2.
  rig.Preset("buffSave", R"({"switch":-1,"plus_move":-1})");
  level.buffs = {kOneCell, kSwitch, kPlusMove};
  // An exchange takes three steps: pick the booster, click the cell at column 7, then move its gem
  // right to column 8.
  AddStep({.boosters = {kSwitch}});
  AddStep({.cells = {{0, 7, TutorMove::kClick}}});
  AddStep({.cells = {{0, 7, TutorMove::kRight}}});
  AddStep({.boosters = {kPlusMove}});
  AddStep({.boosters = {kOneCell}});
  AddStep({.cells = {{0, 4, TutorMove::kClick}}});
  Play();
  while (tutorial().IsActive()) FollowTutorStep(rig);

  // The gem laid at column 7 now lies at column 8, so the exchange was really carried out and the
  // steps did not merely end.
  EXPECT_EQ(board().At({0, 8}).type, level.tutor_cells[0][7]);
  EXPECT_EQ(rules().limit.moves_cnt(), 25);
  EXPECT_TRUE(board().HasStarted());
  EXPECT_EQ(BoosterCount(kOneCell), 2);
  EXPECT_EQ(Config::buff_save.at("switch"), -1);
  EXPECT_EQ(Config::buff_save.at("plus_move"), -1);
}

// A step's own place for the mascot is kept unless the mascot would hide the hole or stand partly off the stage.
TEST_F(TutorialTest, TheMascotStandsWhereTheStepPutsIt) {
  struct Case {
    const char* what;
    bool upright;
    Vec2 offset;
    bool as_written;
  };
  // Offsets run from the hole's corner to the centre of the bubble. In a hole of 64 by 64, {32,
  // 32} is the middle and would hide it, while {32, 200} lies below it, near the arrow at {32,
  // 96}.
  const std::array<Case, 4> cases = {{{"over the arrow", false, {32, 200}, true},
                                      {"upright, over the arrow", true, {-60, 140}, true},
                                      {"over the hole", false, {32, 32}, false},
                                      {"off the stage", false, {-2000, 0}, false}}};
  for (const Case& each : cases) {
    const auto [x, y] = std::pair{static_cast<int>(each.offset.x), static_cast<int>(each.offset.y)};
    // Each case gets one step, in order, and the tap at the end of the second loop leads to the
    // next. Both orientations are given the same numbers, so the offset holds whichever way the
    // stage is turned.
    script.push_back({.mascot = true,
                      .dark = {.x = 256, .width = 64, .height = 64},
                      .pointers = {{.x = 32, .y = 96, .pos = PointerPos::kUp}},
                      .message = {.mes = "tutor_swap", .x = x, .y = y, .vert_x = x, .vert_y = y, .tween_time = 0.1}});
  }
  Play();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    if (Config::IsPortrait() != each.upright) rig.Turn();
    rig.Wait();
    const TutorialOverlay& overlay = *tutorial().overlay();
    const Rect hole = overlay.Hole();
    const DisplayObject& bubble = *overlay.Find("mes_back");
    const DisplayObject& arrow = *overlay.Find("up");
    if (each.as_written) {
      const Vec2 centre = bubble.StageBounds().Center();
      EXPECT_NEAR(centre.x, hole.x + each.offset.x, 0.01);
      EXPECT_NEAR(centre.y, hole.y + each.offset.y, 0.01);
      EXPECT_DOUBLE_EQ(bubble.ToStage().x_axis.x, each.upright ? 0.6 : 1);
      const Rect figure = bubble.StageBounds().Union(overlay.Find("mascot")->StageBounds());
      // The overlap is demanded: covering the arrow is no reason to move the mascot.
      EXPECT_FALSE(figure.Intersection(arrow.StageBounds()).IsEmpty());
    } else {
      const Rect stage{0, 0, rig.stage().size.x, rig.stage().size.y};
      for (const char* name : {"mes_back", "mascot"}) {
        const Rect part = overlay.Find(name)->StageBounds();
        EXPECT_TRUE(part.Intersection(hole).IsEmpty()) << name;
        // A union equal to the stage means that the part lies wholly inside it.
        EXPECT_EQ(part.Union(stage), stage) << name;
      }
    }
    rig.Tap("mascot");
  }
}

// However its hole is measured, a step's arrow stands from the hole's corner by its offset on the board's scale.
TEST_F(TutorialTest, AnArrowsPlaceScalesWithTheBoard) {
  rig.UseDevice(kPhoneUpright);
  level.buffs = {kOneCell, kSwitch};
  for (const DarkMode mode : {DarkMode::kCenter, DarkMode::kLeft, DarkMode::kRight}) {
    script.push_back({.mascot = true,
                      .dark = {.mode = mode, .width = 108, .height = 108},
                      .pointers = {{.x = -8, .y = 54, .pos = PointerPos::kRight}},
                      .message = kOutOfTheWay});
  }
  Play();
  const double board_scale = board().char_cont()->scale_x;
  // If the two scales were nearly equal, an arrow scaled by the wrong container would pass
  // unnoticed.
  ASSERT_GT(std::abs(LiveLevel().cont_right().scale_x - board_scale), 0.05);
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    rig.Wait();
    const DisplayObject& arrow = *tutorial().overlay()->Find("right");
    const auto tip = [&arrow] { return arrow.LocalToStage({arrow.pivot_x, arrow.pivot_y}); };
    const Vec2 swayed = tip();
    rig.Run(30);
    // The arrow sways, so its place is the mean of two samples taken 30 frames apart. The 7.5
    // expected below is not multiplied by the board's scale, while the offsets 8 and 54 are.
    const Vec2 middle = (swayed + tip()) / 2;
    const Rect hole = tutorial().overlay()->Hole();
    EXPECT_NEAR(middle.x, hole.x - 8 * board_scale - 7.5, 0.01);
    EXPECT_NEAR(middle.y, hole.y + 54 * board_scale, 0.01);
    EXPECT_DOUBLE_EQ(arrow.ToStage().y_axis.y, board_scale);
    rig.Tap("mascot");
  }
}

// The board ignores what it is given while its swap is under way and while its match cascades, but the lesson's step
// is over all the same.
TEST_F(TutorialTest, ATapThatTheStepListsEndsItWhileTheBoardIsBusy) {
  level.buffs = {kOneCell};
  AddStep({.cells = {{kMatch.row, kMatch.column, TutorMove::kUp}}});
  AddStep({.boosters = {kOneCell}});
  AddStep({.cells = {{0, 4, TutorMove::kClick}}});
  // None of the touches below fulfils this last step, so the tutorial stays active and step()
  // still has a step to return for the final comparisons.
  AddStep({.mascot = true});
  Play();
  rig.Wait();
  const TutorStep* first = tutorial().step();
  SwipeCell(rig, kMatch, Direction::kUp);
  ASSERT_TRUE(board().HasPendingWork());

  TapBooster(rig, kOneCell);
  EXPECT_EQ(tutorial().step(), first + 2);
  // The lesson's step has ended and tut_buff is set, although no selection has begun on the busy
  // board.
  EXPECT_FALSE(LiveLevel().boosters().IsSelecting());
  EXPECT_TRUE(LiveLevel().boosters().tut_buff);
  rig.RunUntil([] { return board().IsBusy(); }, 60);
  rig.TapAt(CellPosition({0, 4}));
  EXPECT_EQ(tutorial().step(), first + 3);

  WaitForRest(rig);
  EXPECT_EQ(rules().limit.moves_cnt(), 19);
  EXPECT_EQ(tutorial().step(), first + 3);
}

}  // namespace
}  // namespace torvane
