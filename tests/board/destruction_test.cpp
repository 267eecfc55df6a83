/*
 * Checks what a struck gem or booster destroys, in what order, on which frames, and which sounds,
 * clips and goal reports go with it. Check covers the cases where only the final pattern matters:
 * it strikes once, runs to the refill and compares a corner of the board. The timing tests step
 * the board themselves and read the frames stamped on the scores.
 */
#include <gtest/gtest.h>

#include "board_table.h"

namespace torvane {
namespace {

// The size of `destroyed` sets how much of the corner is compared, so an extra row or column of
// dots proves that the pattern stops there.
struct Case {
  Picture picture;
  Cell struck;
  Picture destroyed;
  BoosterId booster = BoosterId::kOneCell;
};

// A failed ASSERT returns from this function, so the cases after it are not run; the trace names
// the picture at fault.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.picture));
    BoardTable table(c.picture);
    ASSERT_EQ(table.board().Strike(c.booster, c.struck, {}), StrikeResult::kApplied);
    // Stopping at the refill keeps hits from later cascades out of the count.
    table.RunToRefill();
    EXPECT_EQ(table.Destroyed(std::ssize(c.destroyed), std::ssize(c.destroyed[0])), c.destroyed);
  }
}

TEST(Destruction, SpecialGemsAndBoostersClearTheirPatterns) {
  // A small bomb reaches one cell each way and a big one two. At (0, 1) the board's edges cut
  // these to rows 0 to 1 by columns 0 to 2, and rows 0 to 2 by columns 0 to 3.
  Check({
      {{"o rS"}, {0, 1}, {"111.", "111.", "...."}},
      {{"o rB"}, {0, 1}, {"1111.", "1111.", "1111.", "....."}},
      // Past a hole and a type chaser gem; a line gem that is hit fires across the blast.
      {{"rL", ".", "F", "rL"}, {0, 0}, {"1..", "...", "...", "111", "1.."}},
      {{}, {1, 1}, {".1..", "1111", ".1..", ".1.."}, BoosterId::kCross},
      {{"o rL"}, {0, 0}, {"11.", "11.", ".1."}, BoosterId::kSmallBoom},
      {{}, {0, 0}, {"111.", "111.", "111.", "...."}, BoosterId::kBigBoom},
      // Only the stones that touch the gem.
      {{"o o# o#", "o# o#"}, {0, 0}, {"11.", "1.."}},
  });
}

TEST(Destruction, AChargedGemThatIsHitIsDestroyedTwiceAndBoomsByItsCharge) {
  Check({
      {{"", "o r^2"}, {1, 1}, {".1..", "1211", ".1..", ".1.."}},
      {{"", "o r^4"}, {1, 1}, {"1111.", "1211.", "1111.", "1111.", "....."}},
      {{"", "", "o o r^5"}, {2, 2}, {".111.", "11111", "11211", "11111", ".111."}},
  });

  BoardTable table({"o o r^3"});
  table.board().Strike(BoosterId::kOneCell, {0, 2}, {});
  table.RunToRefill();
  // A charge of 3 clears three lines side by side, as rows or as columns, and the test accepts
  // either. From the top row, only two of the three rows are on the board.
  const Picture rows = {"11211", "11111", "....."};
  const Picture columns = {".121.", ".111.", ".111."};
  EXPECT_TRUE(table.Destroyed(3, 5) == rows || table.Destroyed(3, 5) == columns);
}

TEST(Destruction, LineGemsInALineOfThreeFireAlongTheSwapAndThenAcrossIt) {
  BoardTable table({"o rL", "o rL", "r o"});
  table.board().Swipe({2, 0}, Direction::kRight);
  table.RunToRefill();
  // The swap is horizontal, so the line gem at (1, 1) fires along row 1. The one at (0, 1) fires
  // down column 1, which is how (3, 1) is hit.
  EXPECT_EQ(table.Destroyed(4, 3), (Picture{".1.", "111", ".1.", ".1."}));
  EXPECT_EQ(table.collected[0], 1);
}

TEST(Destruction, ABlastStepsEverySevenFramesAndARingEveryEleven) {
  struct Timing {
    Picture picture;
    Cell struck;
    int first_hit;
    int last_hit;
    int over;
  };
  // From (0, 0) a blast has eight cells to cross: the last is hit at 8 * 7 = 56 and it is over one
  // step later, at 63. From row 4 it has four each way, hence 28 and 35. A big bomb's two rings
  // come at 11 and 22.
  for (const Timing& t : {Timing{{"rL"}, {0, 0}, 7, 56, 63}, Timing{{"", "", "", "", "rL"}, {4, 0}, 7, 28, 35},
                          Timing{{"rS"}, {0, 0}, 11, 11, 22}, Timing{{"rB"}, {0, 0}, 11, 22, 33}}) {
    BoardTable table(t.picture);
    table.board().Strike(BoosterId::kOneCell, t.struck, {});
    // The effect does not advance during these paused frames, but `frame` does, so 100 is taken
    // off the stamps below. The count from RunToRefill starts afresh and needs no correction.
    table.Run(100, true);
    EXPECT_EQ(table.RunToRefill(), t.over);
    // The first score is the struck gem itself, so the pattern begins with the second.
    EXPECT_EQ(table.scores[1].frame - 100, t.first_hit);
    EXPECT_EQ(table.scores.back().frame - 100, t.last_hit);
  }
}

TEST(Destruction, ARingGoesRoundInOrderWithOneSound) {
  BoardTable table({"rB"});
  table.board().Strike(BoosterId::kOneCell, {0, 0}, {});
  table.RunToRefill();
  std::vector<Cell> outer;
  for (const auto& score : table.scores) {
    // The inner ring hits on frame 11 and the outer on 22. Only the five outer cells that lie on
    // the board remain.
    if (score.frame == 22) outer.push_back(score.cell);
  }
  EXPECT_EQ(outer, (std::vector<Cell>{{2, 2}, {1, 2}, {0, 2}, {2, 1}, {2, 0}}));
  // Nine cells go, but there is one sound for the struck gem and one for each ring.
  EXPECT_EQ(table.heard["cli_snd"], 3);
}

// A clip that lasts n frames is gone on the next. Only the bomb's clip is laid on top of those before it.
TEST(Destruction, EachClipLastsItsOwnNumberOfFrames) {
  struct Case {
    Picture picture;
    std::vector<int> gone;  // The frames on which clips leave, one entry for each.
    int top_gone;           // The frame on which the clip on top leaves.
  };
  // In the last case the ring hits on frame 11, so the clips of the three neighbours leave at 11 +
  // 61 = 72, while the struck gem's own leaves at 61 and the bomb's at 56.
  const std::vector<Case> cases = {
      {{"r"}, {61}, 61},
      {{"r1"}, {43, 61}, 61},
      {{"rx"}, {46, 61}, 61},
      {{"r o#"}, {46, 61, 61}, 61},
      {{"rS"}, {56, 61, 72, 72, 72}, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.picture));
    BoardTable table(c.picture);
    table.board().Strike(BoosterId::kOneCell, {0, 0}, {});
    const Container& effects = *table.board().buff_cont();
    // A weak pointer shows when the clip is gone without keeping it alive.
    const std::weak_ptr<DisplayObject> top = effects.Children().back();
    std::vector<int> gone;
    int top_gone = 0;
    for (int frame = 1; frame <= 80; ++frame) {
      const int before = effects.ChildCount();
      table.Run(1);
      // Adds the frame once for each clip by which the count fell, and nothing when clips were
      // added or none left.
      gone.insert(gone.end(), std::max(before - effects.ChildCount(), 0), frame);
      if (top.expired() && top_gone == 0) top_gone = frame;
    }
    EXPECT_EQ(gone, c.gone);
    EXPECT_EQ(top_gone, c.top_gone);
  }
}

TEST(Destruction, ReportsEachGoalItServes) {
  BoardTable table({"o1 o2 ox", "r* rS r@", "r# o3 r"});
  table.board().Strike(BoosterId::kOneCell, {1, 1}, {});
  table.RunToRefill();
  // One hit takes one layer of clay, so only `o1` is cleared. The locked special item counts both
  // as a lock and as an item.
  EXPECT_EQ(table.heard["clay"], 1);
  EXPECT_EQ(table.heard["lock"], 2);
  EXPECT_EQ(table.heard["stone"], 1);
  EXPECT_EQ(table.heard["item"], 2);
  EXPECT_EQ(table.collected[0], 1);
  // Cell (0, 1) still has a layer left and looks different, while the cleared (0, 0) now looks
  // like the plain (8, 8).
  EXPECT_NE(table.At(0, 1).region(), table.At(0, 0).region());
  EXPECT_EQ(table.At(0, 0).region(), table.At(8, 8).region());
  // The refill is still under way here, so a strike is ignored.
  EXPECT_EQ(table.board().Strike(BoosterId::kOneCell, {8, 8}, {}), StrikeResult::kIgnored);
}

}  // namespace
}  // namespace torvane
