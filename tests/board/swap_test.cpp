/*
 * Checks how a swap starts, lands, comes back or is refused, whether it comes from a swipe, a drag
 * or the switch booster. Each test draws a small board, acts on it, runs a counted number of
 * frames and then reads the cells and the events heard. The frame counts matter: a swap takes 15
 * frames, and one without a line takes 15 more to return.
 */
#include <gtest/gtest.h>

#include "board_table.h"

namespace torvane {
namespace {

using enum Direction;

// Swapping the p at row 0, column 2 with the r below it leaves four r above four p, so eight gems
// score in a single move.
TEST(Swap, LandsOnTheFifteenthFrameAndSpendsOneMoveEvenForTwoLines) {
  BoardTable table({"r r p r", "p p r p"});
  table.board().Swipe({1, 2}, kUp);
  table.Run(14);
  EXPECT_EQ(table.total, 0);
  EXPECT_FALSE(table.board().HasStarted());
  table.Run(1);
  EXPECT_EQ(table.total, 2 * 4 * BoardTable::kUniteBonus);
  EXPECT_EQ(table.heard["move"], 1);
  EXPECT_EQ(table.heard["combine_fx"], 1);
}

TEST(Swap, WithoutALineComesBackAndLeadsToASettle) {
  BoardTable table({"r p"});
  table.board().Swipe({0, 0}, kRight);
  EXPECT_EQ(table.RunUntil([&] { return table.heard["settled"] > 0; }), 30);
  EXPECT_EQ(table.At(0, 0).type, 0);
  EXPECT_EQ(table.heard["move"], 0);
}

TEST(Swap, NeedsADragBeyondTheThresholdAndPrefersTheHorizontal) {
  struct Case {
    double scale;
    Vec2 travel;
    std::optional<Cell> partner;
  };
  // 30 units, or 0.8 of a cell where a cell is smaller: 25.6 at half size.
  for (const Case& c : {Case{1, {30, -30}, {}}, Case{1, {30, 31}, Cell{5, 4}}, Case{1, {-31, 90}, Cell{4, 3}},
                        Case{0.5, {25.6, -25.6}, {}}, Case{0.5, {-25.7, 25.6}, Cell{4, 3}},
                        Case{0.5, {25.6, -26}, Cell{3, 4}}, Case{2, {30, 30}, {}}, Case{2, {0, 31}, Cell{5, 4}}}) {
    BoardTable table(Picture{});
    table.board().Place({}, c.scale);
    table.board().TouchCell({4, 4}, {100, 100});
    table.board().TouchCell({0, 0}, {0, 0});  // A second finger.
    table.board().HandleMove(Vec2{100, 100} + c.travel);
    EXPECT_EQ(table.board().HasPendingWork(), c.partner.has_value());
    // The partner's cell turns inactive as soon as the swap starts, with no frame run.
    EXPECT_FALSE(c.partner && table.board().At(*c.partner).active);
  }
}

// The three directions meet a hole and two obstacles; the next two swipes leave the board and
// start on an obstacle. The tutorial flag is set last, so that these refusals owe nothing to it.
TEST(Swap, GoesNowhereTowardsAnObstacleOrAgainstTheTutorial) {
  BoardTable table({"o . o", "ox r o#"});
  for (const Direction direction : {kUp, kLeft, kRight}) table.board().Swipe({1, 1}, direction);
  table.board().Swipe({0, 0}, kLeft);
  table.board().Swipe({1, 0}, kDown);
  table.tutorial = true;
  table.board().Swipe({1, 1}, kDown);
  EXPECT_TRUE(table.board().IsAtRest());
}

TEST(Swap, ADragArmedDuringASwapCompletesAfterIt) {
  BoardTable table({"r r o r", "", "", "", "", "", "", "", "r o r r"});
  table.board().Swipe({0, 3}, kLeft);
  table.board().TouchCell({8, 0}, {});
  table.board().HandleMove({40, 0});
  // The first swap is still under way, so this drag has not moved its gem yet. The same move
  // repeated after frame 15 starts it.
  EXPECT_TRUE(table.At(8, 0).active);
  table.Run(15);
  table.board().HandleMove({40, 0});
  table.RunToRest();
  EXPECT_EQ(table.heard["move"], 2);
}

// At frame 20 the r is five frames into its return, so the touch is refused. The move at frame 30
// would otherwise take it down beside the two r and make a line.
TEST(Swap, AGemOnItsWayBackCannotBeGrabbed) {
  BoardTable table({"r p", "o r r"});
  table.board().Swipe({0, 0}, kRight);
  table.Run(20);
  table.board().TouchCell({0, 0}, {});
  table.Run(10);
  table.board().HandleMove({0, 40});
  table.Run(15);
  EXPECT_EQ(table.heard["move"], 0);
  EXPECT_TRUE(table.board().IsAtRest());

  // Home again, the same touch and drag make the line.
  table.board().TouchCell({0, 0}, {});
  table.board().HandleMove({0, 40});
  table.Run(15);
  EXPECT_EQ(table.heard["move"], 1);
}

// Strike arms a drag that begins at the origin, so the travel alone decides the direction.
void Switch(BoardTable& table, Cell cell, Vec2 travel) {
  ASSERT_EQ(table.board().Strike(BoosterId::kSwitch, cell, {}), StrikeResult::kArmed);
  table.board().HandleMove(travel);
}

TEST(Swap, TheSwitchBoosterKeepsAnySwapAndIsSpentEvenOnOneThatGoesNowhere) {
  BoardTable table({"r p"});
  // Column 0 has no neighbour on the left: the booster is spent, yet nothing moves and no settle
  // follows.
  Switch(table, {0, 0}, {-40, 0});
  Switch(table, {0, 0}, {40, 0});
  table.Run(15);
  EXPECT_EQ(table.At(0, 1).type, 0);
  EXPECT_EQ(table.heard["switch"], 2);
  EXPECT_EQ(table.heard["move"], 0);
  EXPECT_EQ(table.heard["settled"], 1);
}

// The switch turns F o F F into o F F F, which stays. With one F more the line holds four, and the
// bomb appears in column 1, where the dragged gem landed.
TEST(Swap, ThreeTypeChasersInALineStayAndFourMakeABigBomb) {
  BoardTable three({"F o F F"});
  Switch(three, {0, 0}, {40, 0});
  three.RunToRest();
  for (int column = 1; column <= 3; ++column) {
    EXPECT_TRUE(three.At(0, column).active && three.At(0, column).power == kChaserGem);
  }

  BoardTable four({"F o F F F"});
  Switch(four, {0, 0}, {40, 0});
  // Stops before new gems come in, while the cleared cells can still be seen empty.
  four.RunToRefill();
  EXPECT_EQ(four.At(0, 1).power, kBigBomb);
  EXPECT_TRUE(four.At(0, 2).empty && four.At(0, 3).empty && four.At(0, 4).empty);
}

}  // namespace
}  // namespace torvane
