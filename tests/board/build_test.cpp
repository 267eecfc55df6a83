/*
 * Checks how a board is dealt and popped in: where the used area lands, how long the pop-in takes,
 * which kinds are dealt and what happens when no move results. The deal is complete once the table
 * is constructed, so tests read kinds without running a frame and step only to watch the pop-in.
 * Fixed seeds make each deal repeatable.
 */
#include <gtest/gtest.h>

#include "board_table.h"

namespace torvane {
namespace {

// With `tutor` off the pictured kinds are ignored, and only the shape and the cell codes remain.
LevelData Dealt(const Picture& picture, int kinds) {
  LevelData level = LevelFrom(picture);
  level.tutor = false;
  level.type_num = kinds;
  return level;
}

TEST(Build, ShiftsTheUsedAreaToTheOriginAndPopsItInDiagonally) {
  Picture picture(kBoardSize, ".");
  // Two full rows and the first column are holes, which leaves rows 2 to 8 and columns 1 to 8, an
  // area of 8 by 7 cells. Cell (2, 1) becomes its top left.
  picture[0] = picture[1] = ". . . . . . . . .";
  BoardTable table(Dealt(picture, 5), 1);

  EXPECT_EQ(table.At(2, 1).Position(), Vec2(32, 32));
  EXPECT_EQ(table.board().par_cont()->Size(), Vec2(8 * 64, 7 * 64));

  table.Run(18);
  EXPECT_EQ(table.At(2, 1).Width(), 64);
  EXPECT_EQ(table.At(2, 1).gem->Width(), 0);
  EXPECT_EQ(table.At(3, 2).Width(), 0);
  table.Run(30);
  EXPECT_EQ(table.At(2, 1).gem->Width(), 60);

  table.RunToRest();
  // The farthest cell lies 6 + 7 = 13 diagonals from the corner. Each diagonal starts 12 frames
  // after the one before, and a cell takes 48 to finish.
  EXPECT_EQ(table.frame, 13 * 12 + 48);
  EXPECT_EQ(table.heard["opened"], 1);
  // The point is in the second column and first row of the shifted area, which is (2, 2) in board
  // terms.
  EXPECT_EQ(Board::CellOf(table.bare.stage.HitTest({100, 30})), (Cell{2, 2}));
}

TEST(Build, DealsNoLinesAndTheOuterKindsLessOften) {
  std::array<int, kMaxGemKinds> dealt{};
  for (int seed = 0; seed < 40; ++seed) {
    BoardTable table(Dealt({}, 5), seed);
    for (int a = 0; a < kBoardSize; ++a) {
      for (int b = 0; b < kBoardSize; ++b) {
        const int kind = table.At(a, b).type;
        ++dealt.at(kind);
        // Looking back two cells is enough, because every line of three has a last cell from which
        // it is seen.
        EXPECT_FALSE(b >= 2 && table.At(a, b - 1).type == kind && table.At(a, b - 2).type == kind);
        EXPECT_FALSE(a >= 2 && table.At(a - 1, b).type == kind && table.At(a - 2, b).type == kind);
      }
    }
  }
  EXPECT_NEAR(static_cast<double>(dealt[0] + dealt[4]) / (dealt[1] + dealt[3]), 0.55, 0.1);
}

TEST(Build, ADrawWithNoAcceptableKindTakesWhatItDrawsAndTheBuildGoesOn) {
  // Of two kinds, the cells at (2, 0) and (2, 1) must be yellow, and then (2, 2) lines up whatever it gets.
  LevelData level = Dealt({}, 2);
  level.tutor = true;
  // Value-initialised rows hold kind 0, so two red rows lie above row 2 and rule out red there. At
  // (2, 2) the two yellows to the left rule out yellow as well.
  level.tutor_cells.assign(2, GemKindRow{});
  std::array<int, 2> hopeless{};
  for (int seed = 0; seed < 40; ++seed) {
    BoardTable table(level, seed);
    EXPECT_EQ(table.At(2, 0).type, 1);
    EXPECT_EQ(table.At(2, 1).type, 1);
    ++hopeless.at(table.At(2, 2).type);

    for (int row = 0; row < kBoardSize; ++row) {
      for (int column = 0; column < kBoardSize; ++column) {
        const Zone& zone = table.At(row, column);
        ASSERT_TRUE(zone.gem && zone.gem->Parent() == table.board().char_cont().get());
        ASSERT_TRUE(zone.type == 0 || zone.type == 1);
      }
    }
    // The random deal may or may not hold a move, so either report shows that the pop-in finished.
    table.RunUntil([&] { return table.heard["opened"] + table.heard["no combinations"] > 0; });
  }
  // One draw, whichever it is: the two kinds come about equally often.
  EXPECT_GT(std::ranges::min(hopeless), 10);
}

TEST(Build, KeepsTheFixedRowsOfATutorialAndDealsTheRestAroundThem) {
  LevelData level = LevelFrom({"r r r r r r r r r", "r r r r r r r r r"});
  // LevelFrom fixes all nine rows; cutting the list to two leaves the others to be dealt. Red in
  // row 2 would complete a column of three.
  level.tutor_cells.resize(2);
  BoardTable table(level, 1);
  for (int column = 0; column < kBoardSize; ++column) {
    EXPECT_EQ(table.At(1, column).type, 0);
    EXPECT_NE(table.At(2, column).type, 0);
  }
}

TEST(Build, ABoardDealtWithoutAMoveIsReshuffledOnceItHasPoppedIn) {
  BoardTable table(LevelFrom({}), 1);
  table.RunUntil([&] { return table.heard["no combinations"] > 0; });
  // On a full board the last cell is on diagonal 16, so the report comes after 16 * 12 + 48 = 240
  // frames.
  EXPECT_EQ(table.frame, 16 * 12 + 48);
  EXPECT_EQ(table.heard["opened"], 0);
  table.RunToRest();
  EXPECT_EQ(table.heard["opened"], 1);
}

}  // namespace
}  // namespace torvane
