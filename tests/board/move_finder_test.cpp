/*
 * Checks the move finder against a plain trial of every swap, and then the hint and the reshuffle
 * that depend on whether a move exists. MakesLine is a separate, slower judge of a single swap,
 * used both to tell whether a move exists and to test the one found. The later tests use a swipe
 * that makes no line to bring about a settle, after which the board prepares a hint or reshuffles.
 */
#include "board/move_finder.h"

#include <gtest/gtest.h>

#include "board_table.h"

namespace torvane {
namespace {

// Whether the swap puts the source's gem into a line of free gems.
bool MakesLine(const Board& board, Cell source, Direction direction) {
  const Cell target = source + Step(direction);
  if (!target.OnBoard() || !board.At(source).exists || !board.At(target).exists) return false;
  // After the swap the source cell holds the target's gem, so its kind is read from there.
  // Otherwise the moved gem would be counted a second time in its old place.
  const auto same = [&](Cell cell) {
    return cell.OnBoard() && board.At(cell).exists &&
           board.At(cell == source ? target : cell).type == board.At(source).type;
  };
  for (const Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
    // Starts at one for the moved gem itself, and the walk then goes both ways from the target.
    int length = 1;
    for (const Cell step : {Step(axis), Step(axis) * -1}) {
      for (Cell cell = target + step; same(cell); cell = cell + step) ++length;
    }
    if (length >= 3) return true;
  }
  return false;
}

TEST(MoveFinder, AgreesWithTryingEverySwap) {
  Random random(7);
  std::array<int, 2> outcomes{};
  for (int seed = 0; seed < 600; ++seed) {
    LevelData level;
    for (auto& row : level.cells) {
      for (CellCode& code : row) {
        code = std::array{CellCode::kHole, CellCode::kLock, CellCode::kStone}[random.Below(3)];
        // Half the cells end up plain on average, and the rest are split evenly between holes,
        // locks and stones.
        if (random.Next() < 0.5) code = CellCode::kPlain;
      }
    }
    BoardTable table(level, seed);
    bool possible = false;
    // One index covers cell and direction: 50 is cell 12, which is row 1, column 3, with direction
    // 2.
    for (int i = 0; i < kBoardSize * kBoardSize * 4; ++i) {
      possible |= MakesLine(table.board(), {i / 4 / kBoardSize, i / 4 % kBoardSize}, static_cast<Direction>(i % 4));
    }

    const std::optional<Move> move = FindMove(table.board().grid());
    ASSERT_EQ(move.has_value(), possible) << "seed " << seed;
    // The finder may choose a different move from the trial, so its choice only has to be valid.
    ASSERT_TRUE(!move || MakesLine(table.board(), move->source, move->direction)) << "seed " << seed;
    ++outcomes[possible];
  }
  // Makes sure that boards with a move and boards without one both came up often enough for the
  // comparison to mean something.
  EXPECT_GT(std::min(outcomes[0], outcomes[1]), 50);
}

// Leads to a settle without changing the board.
void SwipeInVain(BoardTable& table) {
  table.board().Swipe({8, 8}, Direction::kLeft);
  table.Run(30);
}

TEST(Hint, ShowsTheWaitingGemsAndTheOneToMoveAfterThreeIdleSeconds) {
  BoardTable table({"r* o rB", "o r"});
  SwipeInVain(table);
  // The second settle must replace the first hint's pictures rather than add to them, so three are
  // expected below.
  SwipeInVain(table);
  const auto tips = table.Tips();
  ASSERT_EQ(tips.size(), 3);
  EXPECT_EQ(tips[0]->Position(), table.At(0, 0).Position());
  EXPECT_EQ(tips[1]->Position(), table.At(0, 2).Position());
  EXPECT_EQ(tips[2]->Position(), table.At(1, 1).Position());
  // Each in the look of its gem: a red special item, a red big bomb and a red plain gem.
  const std::array<std::string_view, 3> looks = {"spec_item_1", "new_gem_1_pow_3", "stone_1"};
  for (std::size_t i = 0; i < tips.size(); ++i) {
    EXPECT_EQ(dynamic_cast<const Image&>(*tips[i]).region(), table.bare.atlas()[looks[i]]) << looks[i];
  }
  // The wait is 181 frames from the last swipe, of which SwipeInVain has already run 30.
  EXPECT_EQ(table.RunUntil([&] { return tips[0]->visible; }), 181 - 30);

  table.board().HideTips();
  table.tutorial = true;
  // The wait runs out while the tutorial holds the hint back, so it appears one frame after the
  // hold ends.
  table.Run(500);
  EXPECT_FALSE(tips[0]->visible);
  table.tutorial = false;
  table.Run(1);
  EXPECT_TRUE(tips[0]->visible);
}

TEST(Reshuffle, ChangesOnlyTheKindsAndReopensWithALateHint) {
  BoardTable table({"F o rB o r*", "", "ox o o# o o2"});
  SwipeInVain(table);
  // The chaser in the corner does not count as a move, so the board still reports that it has
  // none.
  EXPECT_EQ(table.heard["no combinations"], 1);
  EXPECT_TRUE(table.board().IsReshuffling() && table.board().IsBusy());

  // The gems go out and come back in, and each pass over the full board takes 16 * 12 + 48 = 240
  // frames.
  EXPECT_EQ(table.RunToRest(), 2 * (16 * 12 + 48));
  EXPECT_EQ(table.heard["reopened"], 1);
  EXPECT_EQ(table.At(0, 0).traits(), (GemTraits{kColourless, kChaserGem}));
  EXPECT_EQ(table.At(0, 2).power, kBigBomb);
  EXPECT_TRUE(table.At(0, 4).special && table.At(2, 0).IsLock() && table.At(2, 2).block && table.At(2, 4).HasClay());
  // The frame in which it reopened was the first of 361.
  EXPECT_EQ(table.RunUntil([&] { return table.Tips()[0]->visible; }), 360);
}

TEST(Reshuffle, AskedForInMidCascadeWaitsForTheSettle) {
  BoardTable table({"r r o r"});
  table.board().Swipe({0, 3}, Direction::kLeft);
  table.RunToRefill();
  table.board().Reshuffle();
  table.RunUntil([&] { return table.board().IsReshuffling(); });
  EXPECT_EQ(table.heard["settled"], 1);
  // This reshuffle was asked for, so it starts after the settle without a report that moves have
  // run out.
  EXPECT_EQ(table.heard["no combinations"], 0);
}

}  // namespace
}  // namespace torvane
