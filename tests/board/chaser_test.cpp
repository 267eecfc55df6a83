/*
 * Checks the type chaser gem, set off by a swipe or by its booster: which cells it takes, what it
 * inherits from its target, and when it is allowed or refused. Most tests start a chase, run to
 * the refill and read the hits from Destroyed, before falling gems can add their own.
 */
#include <gtest/gtest.h>

#include "board_table.h"

namespace torvane {
namespace {

using enum Direction;

TEST(Chaser, ClearsTheKindAndPassesOnTheTargetsPowerWithoutSpendingAMove) {
  struct Case {
    Picture picture;
    Picture destroyed;
  };
  // Its own cell counts as red, so a chase of red takes it twice.
  const std::vector<Case> cases = {
      {{"F r o o", "", "o o o r", "rx o r#"}, {"21...", ".....", "...1.", "1.1.."}},
      {{"F rL", "", "o o o r"}, {"21111", ".....", "11111", "....."}},
      {{"F rS", "", "", "o o o o r"}, {"211..", "111..", "...11", "...11"}},
      {{"F F", "", "o o o F"}, {"11...", ".....", "...1.", "....."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.picture));
    BoardTable table(c.picture);
    // The swipe starts from the neighbour, which sets off the chaser just as well. In the second
    // picture the line gem's power passes to the red at (2, 3), whose blast clears row 2.
    table.board().Swipe({0, 1}, kLeft);
    table.RunToRefill();
    EXPECT_EQ(table.Destroyed(4, 5), c.destroyed);
    EXPECT_EQ(table.heard["move"], 0);
  }
}

TEST(Chaser, CountsASpecialItemThatItSwallows) {
  BoardTable table({"F r*"});
  table.board().Swipe({0, 0}, kRight);
  table.RunToRest();
  EXPECT_EQ(table.heard["item"], 1);
}

TEST(Chaser, IsTheOnlySwipeLeftWhenTheMovesHaveRunOut) {
  BoardTable table({"F r"});
  table.out_of_moves = true;
  // This swaps red with filler, an ordinary move, and is turned down without leaving rest. The
  // next swipe leads into the chaser.
  table.board().Swipe({0, 1}, kRight);
  EXPECT_TRUE(table.board().IsAtRest());
  table.board().Swipe({0, 1}, kLeft);
  EXPECT_FALSE(table.board().IsAtRest());
}

TEST(Chaser, ASecondOneIsRefusedAndKept) {
  BoardTable table({"F r o o o o F r"});
  // The struck cell already holds a chaser, so the booster is refused there.
  EXPECT_EQ(table.board().Strike(BoosterId::kChaser, {0, 6}, {}), StrikeResult::kRefused);
  table.board().Swipe({0, 0}, kRight);
  // The first chase is under way, so neither this swipe nor the strike below starts another. The
  // dot in column 6 of the result shows that the second chaser was not hit.
  table.board().Swipe({0, 6}, kDown);
  EXPECT_EQ(table.board().Strike(BoosterId::kChaser, {5, 5}, {}), StrikeResult::kRefused);
  table.RunToRefill();
  EXPECT_EQ(table.At(0, 6).power, kChaserGem);
  EXPECT_EQ(table.Destroyed(1, 9)[0], "21.....1.");
}

TEST(Chaser, ResolvesUnderAWindowAndItsCellsWaitForTheFrames) {
  BoardTable table({"r o r"});
  EXPECT_EQ(table.board().Strike(BoosterId::kChaser, {0, 0}, {}), StrikeResult::kApplied);
  table.Run(200, true);
  EXPECT_EQ(table.Destroyed(1, 3)[0], "1.1");
  // After 200 paused frames the hits are counted and the new gem is queued above the board, but it
  // has yet to fall in.
  EXPECT_LT(table.At(0, 0).gem->y, 0);
}

}  // namespace
}  // namespace torvane
