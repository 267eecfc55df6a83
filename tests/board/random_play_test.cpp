/*
 * Plays a cluttered board with seeded random touches and checks that it comes to rest whole. Play
 * alternates one Fidget with one frame, 500 times a round, then ends the drag, lets the board
 * settle and hands it to ExpectWhole. After three such rounds it fidgets on to a victory, and
 * returns the score and the gem kinds so that two games can be compared.
 */
#include <gtest/gtest.h>

#include "board_table.h"
#include "support/bot.h"

namespace torvane {
namespace {

const Picture kCluttered = {
    ". F o F o o F o .",  "o rL o o2 o gS o o bB", "o o ox o o o o# F o",
    "F o o . o* o o o o", "o o1 o o r@ o o ox o",  "o o o# o o F F o F",
    "o ox o o . o o o o", "o* o o yL o o2 o o o",  ". o o F o o o# o* .",
};
// Must match the items drawn in kCluttered. ExpectWhole adds those collected to those still lying
// on the board, so a lost or doubled item changes the sum.
constexpr int kClutteredItems = 4;

Cell AnyCell(Random& random) { return {random.Below(kBoardSize), random.Below(kBoardSize)}; }

// Two restless hands: they hold drags through cascades, swipe while sparks fly, and use boosters at any moment.
void Fidget(BoardTable& table, Random& random) {
  Board& board = table.board();
  // One draw picks at most one action, and the bounds are cumulative: 0.235 falls between 0.20 and
  // 0.24 and moves the finger. From 0.2723 up, about 73 frames in 100, nothing is touched.
  const double dice = random.Next();
  if (dice < 0.10) {
    const auto swipe = ChooseSwipe(board, {}, random);
    if (!swipe) return;
    board.TouchCell(swipe->from, {});
    const Cell travel = Step(swipe->direction) * 40;
    // Three touches in ten get no move here, which leaves the drag held over the frames that
    // follow.
    if (random.Next() < 0.7) board.HandleMove({travel.column, travel.row});
  } else if (dice < 0.20) {
    board.TouchCell(AnyCell(random), {});
  } else if (dice < 0.24) {
    board.HandleMove({random.Between(-50, 50), random.Between(-50, 50)});
  } else if (dice < 0.26) {
    board.Strike(static_cast<BoosterId>(random.Below(6)), AnyCell(random), {});
  } else if (dice < 0.27) {
    table.verdict = random.Next() < 0.5 ? Verdict::kUndecided : Verdict::kPlayOn;
    board.ResumeSettle();
  } else if (dice < 0.272) {
    table.Run(random.Below(90), true);
  } else if (dice < 0.2723) {
    board.Reshuffle();
  }
}

void ExpectWhole(BoardTable& table) {
  int pictures = static_cast<int>(table.Tips().size());
  int items = table.heard["item"];
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
    const Zone& zone = table.At(i / kBoardSize, i % kBoardSize);
    if (zone.IsHole()) continue;
    SCOPED_TRACE(testing::Message() << "cell " << zone.cell.row << "," << zone.cell.column);
    ASSERT_TRUE(zone.gem);
    EXPECT_EQ(zone.active, zone.exists);
    EXPECT_FALSE(zone.empty || zone.anchored);
    EXPECT_EQ(zone.type == kColourless, zone.power == kChaserGem);
    EXPECT_EQ(zone.gem->Bounds(), Rect(zone.x - 30, zone.y - 30, 60, 60));
    EXPECT_EQ(zone.gem->Parent(), zone.block ? nullptr : table.board().char_cont().get());
    // A lock adds a second picture to the one that every other filled cell counts for.
    pictures += zone.IsLock() ? 2 : 1;
    items += zone.special;
  }
  // And the layer of the new gems on their way in, now empty.
  EXPECT_EQ(table.board().char_cont()->ChildCount(), pictures + 1);
  EXPECT_EQ(table.board().buff_cont()->ChildCount(), 0);
  // At rest, one tween for each tip is all that may still run.
  EXPECT_EQ(table.bare.stage.tweens().Count(), std::ssize(table.Tips()));
  EXPECT_EQ(items, kClutteredItems);
}

// Returns the score and the kinds left on the board.
std::vector<int> Play(int seed) {
  BoardTable table(kCluttered, true);
  Random random(seed);
  for (int round = 0; round < 3; ++round) {
    for (int frame = 0; frame < 500; ++frame) {
      Fidget(table, random);
      table.Run(1);
    }
    // Fidget may have left the verdict undecided or a drag held, and both have to be cleared
    // before the board can be expected to rest.
    table.verdict = Verdict::kPlayOn;
    table.board().EndDrag();
    table.RunToRest();
    table.board().ResumeSettle();
    table.RunToRest();
    table.Run(61);
    ExpectWhole(table);
    EXPECT_EQ(table.Tips().size(), 3);
  }

  table.verdict = Verdict::kWon;
  table.moves_left = 3;
  table.RunUntil([&] {
    Fidget(table, random);
    // Set again on every pass, because Fidget can overwrite the verdict.
    table.verdict = Verdict::kWon;
    return table.heard["victory"] > 0;
  });
  // Runs on past the victory, so that a second one would be heard.
  table.Run(200);
  ExpectWhole(table);
  EXPECT_EQ(table.heard["victory"], 1);

  std::vector<int> outcome = {table.total};
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) outcome.push_back(table.At(i / kBoardSize, i % kBoardSize).type);
  return outcome;
}

TEST(RandomPlay, AlwaysComesToRestWithAWholeBoard) {
  for (int seed = 0; seed < 40 && !HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Play(seed);
  }
}

TEST(RandomPlay, IsTheSameForTheSameSeedAndTouches) {
  EXPECT_EQ(Play(100), Play(100));
  EXPECT_NE(Play(100), Play(101));
}

}  // namespace
}  // namespace torvane
