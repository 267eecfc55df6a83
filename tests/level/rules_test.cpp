/*
 * Checks the rules of a level without playing one: which goals it sets, which goal takes a gem,
 * when stars are earned and when play ends. Goals and Score are built straight from LevelData and
 * tested alone. LevelRules then joins them with the move limit, and a table of stars, moves and
 * collected gems shows how the three together decide the outcome.
 */
#include <gmock/gmock.h>

#include "level/level_rules.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum GoalKind;

std::vector<std::pair<GoalKind, int>> Targets(const LevelData& level) {
  std::vector<std::pair<GoalKind, int>> targets;
  const Goals goals(level);
  for (const Goal& goal : goals.all()) targets.emplace_back(goal.kind, goal.max);
  return targets;
}

TEST(Goals, ComeFromTheBoardAndConditionsOnlySwitchThemOff) {
  using enum CellCode;
  LevelData level{.search_1 = 2, .search_2 = 4, .search_1_cnt = 10, .search_2_cnt = 20};
  // Clay is counted in cells, not layers, so single, double and triple clay make 3. The locked
  // special item counts twice, once as a lock and once as an item.
  level.cells[0] = {CellCode::kClay, kDoubleClay, kTripleClay, CellCode::kLock, kLockedSpecialItem, CellCode::kStone};
  EXPECT_THAT(Targets(level), ElementsAre(Pair(kScore, 1), Pair(GoalKind::kClay, 3), Pair(GoalKind::kLock, 2),
                                          Pair(GoalKind::kStone, 1), Pair(kSearch1, 10), Pair(kSearch2, 20),
                                          Pair(GoalKind::kSpecialItem, 1)));

  level.cells[0][5] = kPlain;
  // Listing kBlock yields no goal on this board, while the special item stays although no
  // condition names it.
  level.conditions = {Condition::kBlock, Condition::kSearch2};
  EXPECT_THAT(Targets(level), ElementsAre(Pair(kSearch2, 20), Pair(GoalKind::kSpecialItem, 1)));
}

TEST(Goals, AGemThatBothAskForFeedsOnlyTheFirst) {
  Goals goals({.search_1 = 2, .search_2 = 2, .search_1_cnt = 1, .search_2_cnt = 1});
  // The first goal is now full at 1 of 1, yet it still claims the gem.
  goals.Count(kSearch1);
  EXPECT_EQ(goals.CollectorOf(2), kSearch1);
  EXPECT_EQ(goals.CollectorOf(3), std::nullopt);
  EXPECT_EQ(goals.CollectorOf(-1), std::nullopt) << "a type chaser gem is of no kind";
}

TEST(Score, EarnsOneStarAtATime) {
  Score score({.star_1 = 100, .star_2 = 120, .star_3 = 500});
  EXPECT_FALSE(score.Add(90));
  // The total of 210 is past both 100 and 120, but one addition gives one star at most; the second
  // comes with the next 10 points.
  EXPECT_TRUE(score.Add(120));
  EXPECT_EQ(score.stars(), 1);
  EXPECT_TRUE(score.Add(10));
  EXPECT_TRUE(score.Add(280)) << "a score equal to the mark reaches it";
  EXPECT_FALSE(score.Add(1000));
  EXPECT_EQ(score.Fraction(score.points()), 1);
}

TEST(LevelRules, TakeThreeStarsWhileMovesLastAndOneAfterwards) {
  struct Case {
    int stars;
    bool moves_left;
    bool collected;
    Outcome outcome;
    bool wins_on_quitting;
  };
  for (const Case& c :
       {Case{3, true, true, Outcome::kWon, true}, Case{2, true, true, Outcome::kPlayOn, true},
        Case{1, false, true, Outcome::kWon, true}, Case{0, false, true, Outcome::kFailed, false},
        Case{3, true, false, Outcome::kPlayOn, false}, Case{3, false, false, Outcome::kFailed, false}}) {
    LevelRules rules({.moves_cnt = 1,
                      .star_1 = 1,
                      .star_2 = 2,
                      .star_3 = 3,
                      .search_1 = 0,
                      .search_1_cnt = 1,
                      .conditions = {{Condition::kSearch1}}});
    // The marks are 1, 2 and 3, so each single point earns exactly one star.
    for (int star = 0; star < c.stars; ++star) rules.AddScore(1);
    if (!c.moves_left) rules.limit.ClearMoves();
    if (c.collected) rules.goals.Count(kSearch1);
    SCOPED_TRACE(testing::Message() << c.stars << " stars, " << c.moves_left << ", " << c.collected);
    EXPECT_EQ(rules.Decide(), c.outcome);
    EXPECT_EQ(rules.CheckVictory(true), c.wins_on_quitting);
  }
}

}  // namespace
}  // namespace torvane
