/*
 * Checks merges, in which a line of four or more gems unites in the pivot cell and leaves a
 * special or charged gem there. Merge makes the swipe and stops at the first score, so each test
 * counts frames from that moment and then runs on to the refill or the blast. Scores of
 * kUniteBonus tell united gems from destroyed ones, which Destroyed counts.
 */
#include <gtest/gtest.h>

#include "board_table.h"

namespace torvane {
namespace {

// In every picture the gem at the top of column 3 moves down into the pivot.
constexpr Cell kPivot{1, 3};

void Merge(BoardTable& table) {
  table.board().Swipe({0, 3}, Direction::kDown);
  table.RunUntil([&] { return table.total > 0; });
}

TEST(Merge, MakesTheGemForItsSizeOrAChargeFromTheSpecialGemsInIt) {
  struct Case {
    Picture picture;
    int cells;
    GemTraits made;
  };
  // `made` lists the kind, the power and, where given, the charge. In the first picture the
  // falling gem joins the reds in columns 2, 4 and 5, so four cells score 4 * 30 = 120 and leave a
  // line gem.
  const std::vector<Case> cases = {
      {{"o o o r", "o o r o r r"}, 4, {0, kLineGem}},
      {{"o o o r", "o r r o r r"}, 5, {0, kSmallBomb}},
      {{"o o o r", "o r r o", "o o o r", "o o o r"}, 5, {0, kSmallBomb}},
      {{"o o o r", "r r r o r r"}, 6, {kColourless, kChaserGem}},
      {{"o o o r", "o o r o r r", "o o o r", "o o o r", "o o o r"}, 7, {0, 7}},
      {{"o o o r", "r r r o r r r r"}, 7, {0, 7}},
      {{"o o o r", "o r r o r r", "o o o r", "o o o r", "o o o r"}, 8, {0, 8}},
      {{"o o o r", "o rx r o r . r"}, 4, {0, kLineGem}},
      {{"o o o r", "r r# r o r r"}, 4, {0, kLineGem}},
      {{"o o o r", "o o rL o r r"}, 4, {0, kPlainGem, 2}},
      {{"o o o r", "o o rL o rL r"}, 4, {0, kPlainGem, 3}},
      {{"o o o r", "o r rS o r r"}, 5, {0, kPlainGem, 4}},
      {{"o o o r", "o o rB o r r"}, 4, {0, kPlainGem, 5}},
      {{"o o o rL", "o r r o", "o o o r", "o o o r"}, 5, {0, kPlainGem, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.picture));
    BoardTable table(c.picture);
    Merge(table);
    EXPECT_EQ(table.total, c.cells * BoardTable::kUniteBonus);

    // The pivot may be about to fall, so it is found by its picture.
    EXPECT_EQ(table.RunToRefill(), 19);
    // At the refill the made gem may already belong to a lower zone while its picture still stands
    // at the pivot, so the search goes downwards from there.
    int row = kPivot.row;
    while (table.At(row, kPivot.column).gem->Position() != table.board().At(kPivot).Position()) ++row;
    EXPECT_EQ(table.At(row, kPivot.column).traits(), c.made);
  }
}

TEST(Merge, HitsThePivotsClayOnceAndTheOthersTwiceAndCountsItemsOnce) {
  BoardTable table({"o o o r*", "o r2 rx o2", "o o o r*", "o o o r1"});
  Merge(table);
  table.RunToRefill();
  // Two layers at (1, 1) are gone after two hits, while the two at the pivot lose only one. With
  // the single layer at (3, 3), that makes two cells cleared.
  EXPECT_FALSE(table.At(1, 1).HasClay());
  EXPECT_TRUE(table.board().At(kPivot).HasClay());
  EXPECT_EQ(table.heard["clay"], 2);
  EXPECT_EQ(table.heard["lock"], 1);
  EXPECT_EQ(table.heard["item"], 2);
  EXPECT_EQ(table.collected[0], 4);
  EXPECT_EQ(table.total, 5 * BoardTable::kUniteBonus);
}

TEST(Merge, AChargedPivotBoomsAfterTheRefillWithoutALine) {
  BoardTable table({"o o o r", "o o rL o r r"});
  Merge(table);
  // The united line gem leaves a charge of 2, which clears a row and a column. From row 1 the way
  // down to row 8 is seven cells and the longest way along the row is five, so row 1 is complete
  // by then.
  table.RunUntil([&] { return table.Destroyed(9, 4)[8] == "...1"; });
  EXPECT_EQ(table.Destroyed(2, 9)[1].find('.'), std::string::npos);
}

}  // namespace
}  // namespace torvane
