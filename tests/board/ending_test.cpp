/*
 * Checks how a level ends: the verdict asked for at each settle, and the super bonus that comes
 * between a win and the victory report. The table answers OnSettled with whatever verdict the test
 * has set, so tests set it before the settle they mean to steer. A board built with `finalize` on
 * shows the bonus title, fires what is left, and then reports victory. The last test plays the
 * same ending on a whole level screen.
 */
#include <gtest/gtest.h>

#include "board_table.h"
#include "engine/clip.h"
#include "engine/text_field.h"
#include "shell/config.h"
#include "support/level_play.h"

namespace torvane {
namespace {

// Leads to a settle, 30 frames later, without changing the board.
void Settle(BoardTable& table, Verdict verdict) {
  // The verdict has to be in place before the swipe, since OnSettled hands it over when the settle
  // comes.
  table.verdict = verdict;
  table.board().Swipe({8, 8}, Direction::kLeft);
  table.Run(30);
}

int RunToVictory(BoardTable& table) {
  return table.RunUntil([&] { return table.heard["victory"] > 0; });
}

TEST(Settle, PraisesAllTheCellsOfTheCascade) {
  BoardTable table({"r", "o r r", "", "", "", "", "", "", "r r o r"});
  // The red above falls into the gap and lines up with two more, so at least 1 + 3 = 4 cells go;
  // new gems may add to that. The bottom row keeps a move on offer.
  table.board().Strike(BoosterId::kOneCell, {1, 0}, {});
  table.RunToRest();
  EXPECT_GE(table.heard["praised"], 4);
  EXPECT_EQ(table.heard["settled"], 1);
}

TEST(Settle, IsDecidedWhenTheLastItemHasArrivedAndOnlyOnce) {
  BoardTable table({"r r o r"});
  // No settle is waiting for a decision yet, so this must not ask for one.
  table.board().ResumeSettle();
  EXPECT_EQ(table.heard["settled"], 0);

  Settle(table, Verdict::kUndecided);
  EXPECT_TRUE(table.board().IsAtRest());
  table.verdict = Verdict::kWon;
  // The first call decides the waiting settle. The second call and the later settle must not
  // report the victory again.
  table.board().ResumeSettle();
  table.board().ResumeSettle();
  Settle(table, Verdict::kWon);
  EXPECT_EQ(table.heard["victory"], 1);
}

TEST(Settle, AnArrivalDuringAReshuffleIsDecidedAfterIt) {
  BoardTable table({"r r o r"});
  Settle(table, Verdict::kUndecided);
  // The reshuffle starts while the verdict is still open, so the win below has to wait until the
  // board has reopened.
  table.board().Reshuffle();
  table.verdict = Verdict::kWon;
  table.board().ResumeSettle();
  RunToVictory(table);
  EXPECT_EQ(table.heard["reopened"], 1);
}

TEST(SuperBonus, IsSkippedWithNothingToFire) {
  BoardTable table(Picture{}, true);
  // There are no special gems and no moves left, so victory comes within the settle's own 30
  // frames and the title's sound is not heard.
  Settle(table, Verdict::kWon);
  EXPECT_EQ(table.heard["victory"], 1);
  EXPECT_EQ(table.heard["start_game"], 0);
}

TEST(SuperBonus, FiresTheSpecialGemsAfterItsTitleAndTakesNoTouches) {
  BoardTable table(Picture{"F o o o rS"}, true);
  Settle(table, Verdict::kWon);
  table.verdict = Verdict::kPlayOn;  // As after more time was added: the win stands.
  // A won board no longer answers to touches, so the point over the first cell finds none.
  EXPECT_EQ(Board::CellOf(table.bare.stage.HitTest({32, 32})), std::nullopt);
  EXPECT_EQ(table.board().Strike(BoosterId::kOneCell, {5, 5}, {}), StrikeResult::kIgnored);

  EXPECT_EQ(table.RunUntil([&] { return table.total > 0; }), 150);
  table.RunToRefill();
  // The chaser at (0, 0) fires down its column here, and the small bomb at (0, 4) clears columns 3
  // to 5 of the first two rows.
  EXPECT_EQ(table.Destroyed(3, 6), (Picture{"1..111", "1..111", "1....."}));
  RunToVictory(table);
  // Enough further frames to show that the victory is not reported twice.
  table.Run(600);
  EXPECT_EQ(table.heard["start_game"], 1);
  EXPECT_EQ(table.heard["victory"], 1);
}

TEST(SuperBonus, GoesOnAfterASettleOnlyOnceTheGoalItemsHaveLanded) {
  BoardTable table(Picture{"rS"}, true);
  Settle(table, Verdict::kWon);
  // Set once the win is known, this answers the settle that follows the bonus blasts, so the bonus
  // stops there and waits.
  table.verdict = Verdict::kUndecided;
  table.Run(600);
  EXPECT_EQ(table.Destroyed(1, 2), (Picture{"11"}));
  EXPECT_EQ(table.heard["settled"], 2);
  EXPECT_EQ(table.heard["victory"], 0);

  // The verdict only has to stop being undecided; the win from the first settle still stands.
  table.verdict = Verdict::kPlayOn;
  table.board().ResumeSettle();
  RunToVictory(table);
  EXPECT_EQ(table.heard["victory"], 1);
}

TEST(SuperBonus, TurnsMovesIntoLineGemsThatFireDownAndAcrossInTurn) {
  BoardTable table(Picture{}, true);
  table.moves_left = 2;
  Settle(table, Verdict::kWon);
  table.RunToRefill();
  EXPECT_EQ(table.moves_left, 0);
  const Picture destroyed = table.Destroyed(9, 9);
  // The gems are placed at random, so the first two scores tell where they were. The first clears
  // its column and the second its row, and the cell where they cross is hit only once.
  for (const std::string& row : destroyed) EXPECT_EQ(row[table.scores[0].cell.column], '1');
  EXPECT_EQ(destroyed[table.scores[1].cell.row], "111111111");
}

TEST(SuperBonus, TakesTheTopLeftCellLastAndNoCellTwice) {
  for (const int moves : {80, 200}) {
    BoardTable table(Picture{}, true);
    table.moves_left = moves;
    Settle(table, Verdict::kWon);
    // All the line gems score on the frame on which the firing starts, so the count taken here is
    // the number of gems made.
    table.RunUntil([&] { return table.total > 0; });
    // There are 81 cells. With 80 moves only (0, 0) is spared, and with 200 the number is capped
    // at 81.
    EXPECT_EQ(std::ssize(table.scores), std::min(moves, 81));
    EXPECT_EQ(table.At(0, 0).active, moves == 80);
  }
}

TEST(SuperBonus, StopsWhenTheLevelEndsAndLeavesNothingWhenTheBoardGoes) {
  for (const bool destroy : {false, true}) {
    BoardTable table(Picture{}, true);
    table.moves_left = 5;
    Settle(table, Verdict::kWon);
    // Stops after the win but before anything has fired, as the zero total below confirms.
    table.Run(160);
    if (destroy) {
      table.bare.board.reset();
      // A new stage serves as the measure: with the board gone, none of its objects may remain on
      // this one.
      EXPECT_EQ(table.bare.stage.TakeCensus(), Stage().TakeCensus());
    } else {
      table.board().End();
    }
    table.Run(2000);
    EXPECT_EQ(table.total, 0);
    EXPECT_EQ(table.heard["victory"], 0);
  }
}

// Whether the topmost child of the level screen holds something that passes the test.
bool TopOfLevelHolds(const std::function<bool(const DisplayObject&)>& test) {
  // A topmost child that is not a container gives a null pointer and counts as holding nothing.
  const auto* top = dynamic_cast<const Container*>(LiveLevel().Children().back().get());
  bool found = false;
  if (top) top->ForEachDescendant([&](const DisplayObject& object) { found |= test(object); });
  return found;
}

TEST(SuperBonus, ShowsItsTitleAndLightsOnTopOfTheLevel) {
  Rig rig;
  rig.PresetProgress(39);
  rig.OpenMap();
  EditLevel(rig, 40, [](LevelData& level) {
    level.finalize = true;
    level.conditions = {Condition::kStar};
    // The star scores are set low so that one good swipe wins the level.
    level.star_1 = 10, level.star_2 = 20, level.star_3 = 30;
  });
  rig.OpenLevel(40);
  StartLevel(rig);
  Random random(1);
  SwipeBest(rig, random);

  const auto title = [](const DisplayObject& object) {
    const auto* text = dynamic_cast<const TextField*>(&object);
    return text && text->text() == Config::Text("super_bonus_text");
  };
  const auto light = [](const DisplayObject& object) { return dynamic_cast<const Clip*>(&object) != nullptr; };
  const auto shown = [&title] {
    bool found = false;
    LiveLevel().ForEachDescendant([&](const DisplayObject& object) { found |= title(object); });
    return found;
  };
  rig.RunUntil(shown);
  EXPECT_TRUE(TopOfLevelHolds(title));
  // The remaining moves are used up when the bonus turns them into line gems, and that is when the
  // lights appear.
  rig.RunUntil([] { return LiveLevel().rules().limit.IsUsedUp(); });
  EXPECT_TRUE(TopOfLevelHolds(light));
}

}  // namespace
}  // namespace torvane
