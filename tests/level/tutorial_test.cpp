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
  rig.Preset("buffSave", R"({"switch":-1,"plus_move":-1})");
  level.buffs = {kOneCell, kSwitch, kPlusMove};
  AddStep({.boosters = {kSwitch}});
  AddStep({.cells = {{0, 7, TutorMove::kClick}}});
  AddStep({.cells = {{0, 7, TutorMove::kRight}}});
  AddStep({.boosters = {kPlusMove}});
  AddStep({.boosters = {kOneCell}});
  AddStep({.cells = {{0, 4, TutorMove::kClick}}});
  Play();
  while (tutorial().IsActive()) FollowTutorStep(rig);

  EXPECT_EQ(board().At({0, 8}).type, level.tutor_cells[0][7]);
  EXPECT_EQ(rules().limit.moves_cnt(), 25);
  EXPECT_TRUE(board().HasStarted());
  EXPECT_EQ(BoosterCount(kOneCell), 2);
  EXPECT_EQ(Config::buff_save.at("switch"), -1);
  EXPECT_EQ(Config::buff_save.at("plus_move"), -1);
}

// The board ignores what it is given while its swap is under way, but the lesson's step is over all the same.
TEST_F(TutorialTest, ATapThatTheStepListsEndsItWhileTheBoardIsBusy) {
  level.buffs = {kOneCell};
  AddStep({.cells = {{kMatch.row, kMatch.column, TutorMove::kUp}}});
  AddStep({.cells = {{0, 4, TutorMove::kClick}}});
  AddStep({.boosters = {kOneCell}});
  AddStep({.mascot = true});
  Play();
  rig.Wait();
  const TutorStep* first = tutorial().step();
  SwipeCell(rig, kMatch, Direction::kUp);
  ASSERT_TRUE(board().HasPendingWork());

  rig.TapAt(CellPosition({0, 4}));
  EXPECT_EQ(tutorial().step(), first + 2);
  TapBooster(rig, kOneCell);
  EXPECT_EQ(tutorial().step(), first + 3);
  EXPECT_TRUE(board().HasPendingWork());
  EXPECT_FALSE(LiveLevel().boosters().IsSelecting());
  EXPECT_TRUE(LiveLevel().boosters().tut_buff);

  WaitForRest(rig);
  EXPECT_EQ(rules().limit.moves_cnt(), 19);
  EXPECT_EQ(tutorial().step(), first + 3);
}

}  // namespace
}  // namespace torvane
