// What the bot may know of a board.

#include "support/bot.h"

#include <gtest/gtest.h>

#include "support/bare_board.h"

namespace torvane {
namespace {

constexpr int kBoards = 40;
constexpr int kStones = 12;
constexpr int kKinds = 5;

// A full board of fixed gems, without a line of three, and stones here and there.
LevelData StonyLevel(Random& random) {
  LevelData level{.type_num = kKinds, .moves_cnt = 20, .star_1 = 1, .star_2 = 2, .star_3 = 3, .tutor = true};
  for (auto& row : level.cells) row.fill(CellCode::kPlain);
  for (int stone = 0; stone < kStones; ++stone) {
    level.cells[random.Below(kBoardSize)][random.Below(kBoardSize)] = CellCode::kStone;
  }
  level.tutor_cells.resize(kBoardSize);
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const auto kind = [&](int r, int c) { return level.tutor_cells[r][c]; };
      int& here = level.tutor_cells[row][column];
      do {
        here = random.Below(kKinds);
      } while ((column >= 2 && kind(row, column - 1) == here && kind(row, column - 2) == here) ||
               (row >= 2 && kind(row - 1, column) == here && kind(row - 2, column) == here));
    }
  }
  return level;
}

// The gems under the stones, dealt again.
LevelData WithOtherHiddenGems(LevelData level, Random& random) {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (level.cells[row][column] == CellCode::kStone) level.tutor_cells[row][column] = random.Below(kKinds);
    }
  }
  return level;
}

struct Choice {
  std::optional<BotSwipe> swipe;
  std::vector<int> seen;  // The kinds that a player can see.
};

Choice ChooseOn(const LevelData& level, std::uint64_t seed) {
  DeafListener listener;
  BareBoard bare(level, listener, seed, {.cell = 10, .unite = 30});
  for (int frame = 0; frame < 600 && !bare.board->IsAtRest(); ++frame) bare.Step();
  Choice choice;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const Zone& zone = bare.board->At({row, column});
      choice.seen.push_back(zone.CanMatch() ? zone.type : -2);
    }
  }
  BotAims aims{.stones = true};
  aims.kinds.fill(true);  // Every colour is worth collecting, those under stones too, if it could see them.
  Random whims(seed);
  choice.swipe = ChooseSwipe(*bare.board, aims, whims);
  return choice;
}

TEST(Bot, KnowsNothingOfTheGemsUnderStones) {
  Random random(7);
  int compared = 0;
  for (int board = 0; board < kBoards; ++board) {
    const LevelData level = StonyLevel(random);
    const Choice first = ChooseOn(level, board);
    const Choice second = ChooseOn(WithOtherHiddenGems(level, random), board);
    if (first.seen != second.seen || !first.swipe) continue;  // Reshuffled, or no move: nothing to compare.
    ++compared;
    ASSERT_TRUE(second.swipe);
    EXPECT_EQ(first.swipe->from, second.swipe->from) << "board " << board;
    EXPECT_EQ(first.swipe->direction, second.swipe->direction) << "board " << board;
  }
  EXPECT_GT(compared, kBoards / 2);
}

}  // namespace
}  // namespace torvane
