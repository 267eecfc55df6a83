/*
 * Plays whole levels through the rig and checks how they start, are decided, are saved and are
 * torn down. Tests set up `level` first, open it, then step frames until the moment of interest
 * and look at the windows, the rules and the board. Many of them stop between the board coming to
 * rest and the last collected item landing, because the verdict depends on both. Windows are
 * compared as a stack, the bottom one first.
 */
#include <algorithm>

#include "engine/text_field.h"
#include "level/floating_texts.h"
#include "level/goal_row.h"
#include "level/left_panel.h"
#include "level/level_fixture.h"
#include "level/right_panel.h"
#include "shell/progress.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayTest : public LevelTest {
 protected:
  // Plays the level's one move, which collects gems towards a goal of `target`, and waits until the board is at rest
  // with the collected gems still flying.
  void PlayTheLastMoveCollecting(int target) {
    level.moves_cnt = 1;
    level.search_1 = 0;
    level.search_1_cnt = target;
    // Opening copies `level` into the game, so the three settings above have to come before it.
    Play();
    SwipeCell(rig, kMatch, Direction::kUp);
    rig.RunUntil([] { return board().IsAtRest(); });
    // A failed assertion here returns only from this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(rules().HasItemsInFlight());
  }
};

// Clay, a lock and a stone beside the match, and a special item in it: a goal row of each.
void PlaceACellOfEachGoal(LevelData& level) {
  // The match forms in row 0, so the clay and the lock lie under its two ends, the stone touches
  // its left end from below, and the special item sits on the cell that is swiped up.
  level.cells[0][0] = CellCode::kClay;
  level.cells[0][2] = CellCode::kLock;
  level.cells[1][0] = CellCode::kStone;
  level.cells[1][1] = CellCode::kSpecialItem;
}

// Searches the whole tree of the live level, so a level that holds such an object must be open.
// The reference belongs to that level and must not be kept across a restart.
FloatingTexts& Texts() {
  FloatingTexts* texts = nullptr;
  LiveLevel().ForEachDescendant([&](DisplayObject& object) {
    if (auto* found = dynamic_cast<FloatingTexts*>(&object)) texts = found;
  });
  return *texts;
}

// Looked up anew at each use, since the panel goes away with its level. Needs an open level that
// has one.
const LeftPanel& ContLeft() {
  const LeftPanel* panel = nullptr;
  LiveLevel().ForEachDescendant([&](DisplayObject& object) {
    if (const auto* found = dynamic_cast<const LeftPanel*>(&object)) panel = found;
  });
  return *panel;
}

// The letters of a combo phrase, from left to right.
std::string LettersOf(const DisplayObject& phrase) {
  std::vector<const TextField*> letters;
  // Anything that is not a container has no letters and gives an empty string.
  if (const auto* panel = dynamic_cast<const Container*>(&phrase)) {
    for (const auto& child : panel->Children()) {
      if (const auto* letter = dynamic_cast<const TextField*>(child.get())) letters.push_back(letter);
    }
  }
  // The order of the children need not be the reading order, so position decides.
  std::ranges::sort(letters, {}, &TextField::x);
  std::string text;
  for (const TextField* letter : letters) text += letter->text();
  return text;
}

TEST_F(PlayTest, TheStartWindowListsTheAimsAndHoldsTheBoardBack) {
  // One stone is enough to give the start window a line about blocks to destroy.
  level.cells[8][0] = CellCode::kStone;
  Open();
  rig.RunSeconds(5);
  EXPECT_THAT(rig.Windows(), ElementsAre("begin_level"));
  EXPECT_TRUE(rig.Shows(Config::Text("destroy_blocks_start")));
  // The score asked for is the third star's, 3 * kNever from the fixture.
  EXPECT_TRUE(rig.Shows(Config::Text("get_score_start") + "3000000!"));
  EXPECT_FALSE(rig.CanTap("settings"));
  EXPECT_TRUE(board().IsBusy());
  EXPECT_THAT(Records("startLevel"), ElementsAre("40 default"));

  StartLevel(rig);
  EXPECT_TRUE(rig.Shows(Config::Text("go_word")));
  // A swap that makes no line costs no move: the counter still reads 20 here and drops to 19 only
  // after the match.
  SwipeInVain();
  EXPECT_TRUE(rig.Shows("20"));
  Match();
  EXPECT_TRUE(rig.Shows("19"));
  EXPECT_TRUE(rig.Shows(std::to_string(rules().score.points())));
}

TEST_F(PlayTest, AWinIsSavedBeforeItsWindowAndLeadsBackToTheMap) {
  rig.Preset("loose_cnt", "3");
  // Low enough for ordinary play to earn all three stars, which the saved progress is checked for
  // below.
  SetStars(100, 200, 300);
  level.finalize = true;
  Open();
  ASSERT_TRUE(PlayToEnd(rig));
  // Read while the level is still live; the map replaces it further down.
  const int points = rules().score.points();
  EXPECT_EQ(rules().limit.moves_cnt(), 0) << "the super bonus takes the moves that are left";
  EXPECT_THAT(Records("winLevel"), ElementsAre("40 " + std::to_string(points)));
  EXPECT_TRUE(Config::victory_lev && Config::three_stars_win);
  EXPECT_EQ(rig.Saved("next_step"), "40");
  EXPECT_EQ(rig.Saved("cur_result"), "40");
  EXPECT_EQ(rig.Saved("loose_cnt"), "0");
  // Taken while the victory window is still up. Putting it back before the restart undoes whatever
  // leaving for the map may have saved, so the progress read afterwards can only come from the
  // save made before the window.
  const std::string saved = rig.Saved("mapSave");

  rig.TapAndWait("victory_map");
  EXPECT_TRUE(Config::map);
  EXPECT_EQ(Config::hearts, 5);
  rig.Preset("mapSave", saved);
  rig.Restart();
  // Progress is indexed from zero: 39 is level 40, and 40 is the level that the win opens.
  EXPECT_EQ(ProgressOf(0, 39), (LevelProgress{true, 3, points}));
  EXPECT_TRUE(ProgressOf(0, 40).open);
}

TEST_F(PlayTest, AReplayKeepsTheBestStarsButTheLatestScore) {
  level.moves_cnt = 1;
  // Only the first star is within reach, so this win is worth less than the three stars already
  // held.
  level.star_1 = 10;
  Open();
  // Set after opening, so that the preset progress does not overwrite it. The old score is kNever,
  // far above what one move earns, which shows that the lower new score replaces it while the
  // three stars stay.
  MapProgress(0)[39] = {true, 3, kNever};
  MapProgress(0)[40].open = true;
  const int next_step = Config::next_step;
  ASSERT_TRUE(PlayToEnd(rig));
  EXPECT_EQ(ProgressOf(0, 39), (LevelProgress{true, 3, rules().score.points()}));
  EXPECT_EQ(Config::next_step, next_step);
  EXPECT_FALSE(Config::three_stars_win);
}

// A recall that lands during play closes the level when the server holds no score for it. The win that follows keeps
// the level open, so that a later recall still counts it and leaves the next level open.
TEST_F(PlayTest, ALevelClosedWhileItIsPlayedIsOpenOnceWon) {
  SetStars(10, 20, 30);
  Open();
  // Wipes the entry of the level in play, its open flag included, as the recall would.
  MapProgress(0)[39] = {};
  ASSERT_TRUE(PlayToEnd(rig));
  EXPECT_EQ(ProgressOf(0, 39), (LevelProgress{true, 3, rules().score.points()}));
  EXPECT_TRUE(ProgressOf(0, 40).open);
}

TEST_F(PlayTest, TheLastLevelOfTheFurthestMapOpensTheNextIfThereIsOne) {
  SetStars(10, 20, 30);
  Open();
  const auto win_with_maps = [this](std::size_t maps) {
    rig.EditGameData([&](GameData& data) {
      // Cutting the map to 40 levels makes the one being played its last.
      data.maps[0].levels.resize(kNumber);
      // The filler is a separate copy, so it does not refer to an element of the vector that is
      // being resized.
      data.maps.resize(maps, MapData(data.maps[0]));
    });
    // Drops progress on any further map, so both rounds start with the first map alone.
    Config::map_save.resize(1);
    // The edits concern the game data, and the previous round ended in a victory, so each round
    // needs a freshly opened level.
    rig.Go("restart_lev");
    ASSERT_TRUE(PlayToEnd(rig));
  };
  win_with_maps(1);
  // With no second map to open, the furthest map stays the first.
  EXPECT_EQ(Config::rem_map, 1);

  win_with_maps(2);
  EXPECT_EQ(rig.Saved("rem_map"), "2");
  EXPECT_EQ(rig.Saved("next_step"), "-1");
  // The player is placed at the first level of the new map. Level and ProgressOf count maps from
  // zero, while rem_map and cur_map count from one, so map index 1 goes with the value 2.
  EXPECT_EQ(rig.Saved("player_y"), std::to_string(Config::locs->Level(1, 0).qel_map_y));
  EXPECT_EQ(Config::cur_map, 2);
  EXPECT_TRUE(ProgressOf(1, 0).open);
}

TEST_F(PlayTest, ALevelWonOnItsLastMoveEndsWhenTheLastItemHasLanded) {
  level.moves_cnt = 1;
  level.star_1 = 10;
  level.search_1 = 0;
  level.search_1_cnt = 1;  // Of the three that set off.
  Play();
  SwipeCell(rig, kMatch, Direction::kUp);
  // The first gem to land meets the goal of one while others are still in the air. No window may
  // open yet, even though the win is already certain.
  rig.RunUntil([] { return rules().goals.AreMet(); });
  ASSERT_TRUE(rules().HasItemsInFlight());
  EXPECT_THAT(rig.Windows(), IsEmpty());
  rig.RunSeconds(10);
  EXPECT_THAT(rig.Windows(), ElementsAre("victory"));
  // Three gems land against a goal of one, and the count still reads 1.
  EXPECT_EQ(rules().goals.Find(GoalKind::kSearch1)->cnt, 1);
}

TEST_F(PlayTest, TheLastItemToLandDecidesUnderAWindowAndNeedsNoCompletedGoal) {
  // Three gems cannot meet a goal of 500, so no goal is completed on landing and the verdict has
  // to come from the landing itself.
  ASSERT_NO_FATAL_FAILURE(PlayTheLastMoveCollecting(500));
  rig.Tap("settings");
  rig.RunUntil([] { return !rules().HasItemsInFlight(); });
  // Checked on the very frame on which the last item lands: the failure opens over the settings
  // without waiting for them to close.
  EXPECT_THAT(rig.Windows(), ElementsAre("settings_panel", "fail"));
  rig.RunSeconds(5);
  EXPECT_THAT(rig.Windows(), ElementsAre("settings_panel", "fail"));
  // The extra five seconds give a second verdict time to appear; the sound would betray one even
  // if the window list did not.
  EXPECT_EQ(TimesPlayed("level_failed"), 1);
}

TEST_F(PlayTest, AGoalMetUnderABoosterWindowWinsThereAndOnce) {
  // With this stock, tapping the booster opens the window that sells it, which then covers the
  // level as the gem lands.
  rig.Preset("buffSave", R"({"one_cell":-1})");
  level.star_1 = 10;
  level.buffs = {BoosterId::kOneCell};
  ASSERT_NO_FATAL_FAILURE(PlayTheLastMoveCollecting(1));
  TapBooster(rig, BoosterId::kOneCell);
  rig.RunUntil([] { return !rules().HasItemsInFlight(); });
  EXPECT_THAT(rig.Windows(), ElementsAre("buy buff", "victory"));
  rig.RunSeconds(5);
  EXPECT_THAT(rig.Windows(), ElementsAre("buy buff", "victory"));
  EXPECT_EQ(Records("winLevel").size(), 1U);
}

TEST_F(PlayTest, NoSwapIsTakenBetweenTheLastMoveAndTheVerdict) {
  level.star_1 = 10;
  level.buffs = {BoosterId::kSwitch};
  // All three gems are needed, so the level stays undecided until the last one lands, although the
  // board is already at rest and would otherwise accept a swap.
  ASSERT_NO_FATAL_FAILURE(PlayTheLastMoveCollecting(3));

  Random random(1);
  // A swap that was taken would set the board moving at once, so a board still at rest means that
  // it was refused.
  SwipeBest(rig, random);
  EXPECT_TRUE(board().IsAtRest());
  TapBooster(rig, BoosterId::kSwitch);
  SwipeBest(rig, random);
  EXPECT_TRUE(board().IsAtRest());
  // The refused swap must not use up the booster either.
  EXPECT_EQ(BoosterCount(BoosterId::kSwitch), 2);

  rig.RunSeconds(10);
  EXPECT_THAT(rig.Windows(), ElementsAre("victory"));
}

TEST_F(PlayTest, ACascadeThatEndsUnderAWindowIsJudgedThere) {
  level.moves_cnt = 1;
  Play();
  SwipeCell(rig, kMatch, Direction::kUp);
  // Waiting for the matched cell to empty and then to fill again puts the tap in the middle of the
  // cascade, after the line is cleared but before the board settles.
  rig.RunUntil([] { return board().At({0, 1}).empty; });
  rig.RunUntil([] { return !board().At({0, 1}).empty; });
  rig.Tap("settings");
  rig.RunSeconds(5);
  ASSERT_TRUE(board().IsAtRest());
  EXPECT_THAT(rig.Windows(), ElementsAre("settings_panel", "fail"));
}

// The notice falls due on the frame on which a swap in vain comes home, after the clock has run out: the notice is
// checked first, and the failure opens over it.
TEST_F(PlayTest, TheNoticeIsCheckedBeforeTheBoardMoves) {
  rig.Preset("buffSave", R"({"one_cell":-1})");
  // No moves and a time make this a level limited by the clock, here by a single second.
  level.moves_cnt = 0;
  level.time_cnt = 1;
  level.buffs = {BoosterId::kOneCell};
  Play();
  // The clock is at zero, yet no verdict falls, because nothing on the board has moved and settled
  // since.
  rig.RunSeconds(3);
  ASSERT_TRUE(rig.Shows("0:00"));
  TapBooster(rig, BoosterId::kOneCell);
  rig.Wait();
  rig.Tap("buy_buff");
  rig.RunUntil([] { return LiveLevel().winds.IsEmpty(); });
  SwipeCell(rig, {0, 7}, Direction::kRight);
  // The swap goes out and back in 30 frames. Stopping at 29 shows that neither window opens early,
  // and the one frame after that must bring both, in this order. A change to the swap's length
  // moves these numbers.
  rig.Run(29);
  EXPECT_THAT(rig.Windows(), IsEmpty());
  rig.Run(1);
  EXPECT_THAT(rig.Windows(), ElementsAre("notify_me", "fail"));
}

TEST_F(PlayTest, LeavingDuringTheSuperBonusWinsOnce) {
  SetStars(10, 20, 30);
  level.finalize = true;
  Play();
  SwipeCell(rig, kMatch, Direction::kUp);
  // The board closes when the super bonus begins, so the level is already won when the player asks
  // to leave.
  rig.RunUntil([] { return board().IsClosed(); });
  Quit();
  rig.Tap("leave_level_to_map");
  rig.RunSeconds(30);
  // Leaving and the end of the bonus both lead to a verdict here; the window, the record and the
  // sound must each appear once.
  EXPECT_THAT(rig.Windows(), ElementsAre("victory"));
  EXPECT_EQ(Records("winLevel").size(), 1U);
  EXPECT_EQ(TimesPlayed("level_win"), 1);
}

TEST_F(PlayTest, EachCellGoalCountsAtOnceAndIsTickedAfterItsFlight) {
  PlaceACellOfEachGoal(level);
  level.star_1 = 10;
  // Counts by object name across the whole level; each comparison adds 0 or 1.
  const auto ticks = [] {
    int count = 0;
    LiveLevel().ForEachDescendant([&](const DisplayObject& object) { count += object.name == "ok_sign"; });
    return count;
  };
  Play();
  SwipeCell(rig, kMatch, Direction::kUp);
  // Half a second's worth of frames at 60 a second: the cells are destroyed and counted, but their
  // items are still on the way to the goal rows.
  rig.Run(30);
  for (const GoalKind kind : {GoalKind::kClay, GoalKind::kLock, GoalKind::kStone}) {
    EXPECT_TRUE(rules().goals.Find(kind)->IsMet());
  }
  EXPECT_EQ(ticks(), 0);
  rig.RunSeconds(3);
  // Clay, lock, stone and special item, plus the score, whose goal of 10 the match exceeds.
  EXPECT_EQ(ticks(), 5);
  EXPECT_FALSE(rig.Shows("0/1"));
}

TEST_F(PlayTest, ACollectedGemFliesOnTopOfTheStageAtItsOwnSize) {
  level.search_1 = 0;
  level.search_1_cnt = 5;
  Open();
  // Turned upright before play, where the board is scaled down and an item that inherited its
  // scale would show it.
  rig.Turn();
  StartLevel(rig);
  SwipeCell(rig, kMatch, Direction::kUp);
  rig.RunUntil([] { return rules().HasItemsInFlight(); });
  // Children are drawn in order, so the last child of the level lies on top of everything else in
  // it.
  const auto* item = dynamic_cast<const Image*>(LiveLevel().Children().back().get());
  ASSERT_TRUE(item && item->region() == LiveLevel().atlas()[Config::cells[0]]) << "above the tutorial's dimming too";
  EXPECT_EQ(item->name, "1") << "for the first goal";
  EXPECT_DOUBLE_EQ(item->scale_x, 1);
  EXPECT_LT(board().par_cont()->scale_x, 0.8) << "upright, the gems on the board are smaller";
}

TEST_F(PlayTest, TheGoalRowsKeepTheirOrderAndOnlyTheFirstThreeHaveTabs) {
  PlaceACellOfEachGoal(level);
  level.search_1 = 2;
  level.search_1_cnt = 5;
  Open();
  // Rows are sorted by height on the panel, so the order checked is the one the player sees rather
  // than that of the tree.
  const auto rows = [] {
    std::vector<const GoalRow*> found;
    LiveLevel().ForEachDescendant([&](DisplayObject& object) {
      if (const auto* row = dynamic_cast<const GoalRow*>(&object)) found.push_back(row);
    });
    std::ranges::sort(found, {}, &GoalRow::y);
    return found;
  };
  const auto has_tab = [](const GoalRow& row) {
    return std::ranges::any_of(row.Children(), [](const auto& child) {
      const auto* picture = dynamic_cast<const Image*>(child.get());
      return picture && picture->region() == LiveLevel().atlas()["pan_task"];
    });
  };
  // The first row starts at 130 in landscape and at 0 upright; the turn at the end of the loop
  // body switches between them.
  for (const double first : {130.0, 0.0}) {
    SCOPED_TRACE(first);
    std::vector<GoalKind> kinds;
    std::vector<bool> tabs;
    for (const GoalRow* row : rows()) {
      // The number of kinds gathered so far serves as the row's index, so this check must come
      // before the push: the third row is expected at first + 2 * kHeight.
      EXPECT_EQ(row->y, first + GoalRow::kHeight * static_cast<double>(kinds.size()));
      kinds.push_back(row->goal.kind);
      tabs.push_back(has_tab(*row));
    }
    using enum GoalKind;
    EXPECT_THAT(kinds, ElementsAre(kScore, kClay, kLock, kStone, kSearch1, kSpecialItem));
    EXPECT_THAT(tabs, ElementsAre(true, true, true, false, false, false));
    rig.Turn();
  }
}

TEST_F(PlayTest, AShrunkenColumnKeepsTheStarBlocksTopWhereItStandsAtFullSize) {
  Open();
  // The first size shows the column at full size, the second is squarer and makes it shrink. Both
  // must give the same top edge.
  for (const auto& [width, height] : {std::pair{1176, 640}, {2048, 1536}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    rig.Resize(width, height);
    EXPECT_DOUBLE_EQ(ContLeft().meter().LocalToStage({0, 0}).y, 640 - StarMeter::kSize.y);
  }
  // Holds for the last size in the list and proves that the column did shrink there, without which
  // the loop would show little.
  EXPECT_LT(ContLeft().scale_y, 0.9);
}

TEST_F(PlayTest, TheLeftPanelStaysAfterAWinInEitherOrientation) {
  level.moves_cnt = 1;
  level.star_1 = 10;
  Open();
  ASSERT_TRUE(PlayToEnd(rig));
  // Two turns cover both orientations and end in the one the test began with.
  for (int turn = 0; turn < 2; ++turn) {
    rig.RunSeconds(1);
    EXPECT_TRUE(ContLeft().visible);
    EXPECT_DOUBLE_EQ(ContLeft().alpha, 1);
    rig.Turn();
  }
}

// Each picture and text of the left panel that is visible, with all of it and with what the clips of the containers
// around it leave of it, on the stage.
struct Piece {
  Rect whole;
  Rect shown;
};

std::vector<Piece> VisiblePieces(const LeftPanel& panel) {
  std::vector<Piece> pieces;
  panel.ForEachDescendant([&](DisplayObject& object) {
    // Containers draw nothing themselves; they count only as clips for the pieces inside them.
    if (dynamic_cast<const Container*>(&object)) return;
    Piece piece{.whole = object.StageBounds(), .shown = object.StageBounds()};
    // Climbs from the piece up to and including the panel. One hidden or fully transparent object
    // on the way drops the piece, and each container cuts `shown` down: a piece from 0 to 100 in a
    // container from 0 to 60 is left with 0 to 60.
    for (const DisplayObject* at = &object; at != panel.Parent(); at = at->Parent()) {
      if (!at->visible || at->alpha <= 0) return;
      if (at != &object) piece.shown = piece.shown.Intersection(at->StageBounds());
    }
    pieces.push_back(piece);
  });
  return pieces;
}

bool Holds(const Rect& outer, const Rect& inner) {
  // Bounds pass through several scalings, so edges that should coincide may differ in the last
  // digits.
  constexpr double kRounding = 1e-9;
  return inner.x >= outer.x - kRounding && inner.Right() <= outer.Right() + kRounding &&
         inner.y >= outer.y - kRounding && inner.Bottom() <= outer.Bottom() + kRounding;
}

TEST_F(PlayTest, AfterAWinInLandscapeTheLeftPanelShowsNothingBesideTheFriendsColumn) {
  level.moves_cnt = 1;
  level.star_1 = 10;
  Open();
  ASSERT_TRUE(PlayToEnd(rig));
  for (const auto& [width, height] :
       {std::pair{1176, 640}, {2340, 1080}, {2048, 1536}, {650, 640}, {2400, 1024}, {1280, 640}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    rig.Resize(width, height);
    rig.RunSeconds(1);
    // Only the column's backdrop hides all that lies under it; its rim is rounded at the corners.
    const Rect backdrop = LiveLevel().winds.Find("victory")->pic_cont->Find<Image>("wall_body")->StageBounds();
    std::vector<Piece> pieces = VisiblePieces(ContLeft());
    // Without any pieces the loop below would pass while checking nothing.
    ASSERT_FALSE(pieces.empty());
    for (const Piece& piece : pieces) {
      // A piece may be clipped away entirely; otherwise what is left of it has to lie behind the
      // backdrop.
      EXPECT_TRUE(piece.shown.IsEmpty() || Holds(backdrop, piece.shown))
          << "shown " << piece.shown.x << ", " << piece.shown.y << " to " << piece.shown.Right() << ", "
          << piece.shown.Bottom();
    }

    rig.Turn();
    rig.RunSeconds(1);
    // The pieces are snapshots of bounds, so they are gathered again after the turn. Upright,
    // nothing may be clipped, so each shown part must hold its whole.
    pieces = VisiblePieces(ContLeft());
    EXPECT_TRUE(std::ranges::all_of(pieces, [](const Piece& piece) { return Holds(piece.shown, piece.whole); }))
        << "upright, the friends lie along the bottom and the whole panel shows";
    // Back to landscape, so that the next size is not applied to a turned screen.
    rig.Turn();
  }
}

TEST_F(PlayTest, TheClockTicksEvery61FramesOfPlay) {
  level.moves_cnt = 0;
  level.time_cnt = 66;
  Open();
  // Time spent at the start window must not count, or the first tick would come early below.
  rig.RunSeconds(3);
  rig.Tap("level_starter");
  // From the tap, 60 frames still show 66 seconds as one minute and 6; frame 61 brings the first
  // tick, to 65 seconds. The starter is tapped directly so that no frames pass uncounted.
  rig.Run(60);
  EXPECT_TRUE(rig.Shows("1 6"));
  rig.Run(1);
  EXPECT_TRUE(rig.Shows("1:05"));
  rig.Tap("settings");
  // An open window stops the clock, so ten seconds change nothing.
  rig.RunSeconds(10);
  EXPECT_TRUE(rig.Shows("1:05"));
}

TEST_F(PlayTest, ATimedLevelIsDecidedAtTheFirstSettleAfterItsTime) {
  level.moves_cnt = 0;
  level.time_cnt = 3;
  level.star_1 = 10;
  Play();
  // Time runs out while the board lies idle, and that alone decides nothing; the vain swap that
  // follows makes the board settle and brings the verdict.
  rig.RunSeconds(10);
  EXPECT_TRUE(rig.Shows("0:00"));
  EXPECT_THAT(rig.Windows(), IsEmpty());
  SwipeInVain();
  ASSERT_THAT(rig.Windows(), ElementsAre("fail"));

  rig.Wait();
  rig.TapAndWait("continue_level");
  rig.Wait();
  EXPECT_NEAR(rules().limit.time_cnt(), 89, 1);
  // With time on the clock again, a settle must not end the level.
  Match();
  EXPECT_THAT(rig.Windows(), IsEmpty());
  rig.RunSeconds(100);
  EXPECT_TRUE(PlayToEnd(rig));
}

TEST_F(PlayTest, TheTunesTakeTurnsEvenInSilence) {
  Open();
  EXPECT_EQ(rig.audio.music, "fon");
  rig.Preset("music", "-1");
  rig.Go("restart_lev");
  // The muted round skips over this tune: it is never played, yet it uses up its turn, so the next
  // audible round gets the third.
  EXPECT_EQ(TimesPlayed("fon_2"), 0);
  rig.Preset("music", "1");
  rig.Go("restart_lev");
  EXPECT_EQ(rig.audio.music, "fon_3");
  EXPECT_EQ(rig.Saved("track_change"), "1");
}

TEST_F(PlayTest, EverythingStaysInReachOnAnyScreen) {
  level.buffs = {BoosterId::kOneCell, BoosterId::kCross, BoosterId::kTotal};
  rig.platform.device.dpi = 420;
  Open();
  rig.Tap("level_starter");
  // Turns the screen while the right panel is still sliding in; it must jump to its final place
  // instead of sliding on towards the old one.
  rig.Run(35);
  rig.Turn();
  EXPECT_EQ(LiveLevel().cont_right().Position(), Vec2(Config::space, 640)) << "the slide is cut short";
  WaitForRest(rig);
  // With a booster chosen, its quit button is on screen and has to stay within reach as well.
  TapBooster(rig, BoosterId::kCross);
  rig.Wait();

  for (const auto& [width, height] : {std::pair{1176, 640},
                                      {640, 1176},
                                      {1080, 2460},
                                      {1536, 2048},
                                      {2048, 1536},
                                      {1500, 1490},
                                      {1490, 1500},
                                      {3440, 1080},
                                      {640, 480}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    rig.Resize(width, height);
    EXPECT_TRUE(rig.CanTap("settings") && rig.CanTap("quit_buff"));
    for (const BoosterId id : level.buffs) EXPECT_TRUE(rig.Reach(BoosterButton(id)));
    const Rect area = board().par_cont()->StageBounds();
    // The union equals the stage only if no part of the board sticks out of it.
    EXPECT_EQ(area.Union({{}, rig.stage().size}), Rect({}, rig.stage().size));
    EXPECT_TRUE(area.Intersection(LiveLevel().cont_right().StageBounds()).IsEmpty());
    EXPECT_GT(LiveLevel().cont_right().scale_x, 0.4);
  }
  EXPECT_NEAR(board().par_cont()->Height(), 576, 1) << "the last screen is a small one";
}

TEST_F(PlayTest, ACascadeIsPraisedByItsSizeAndAloudOnlyWithTheSoundOn) {
  Play();
  FloatingTexts& texts = Texts();
  // Calls the phrase maker directly with a cell count, so no real cascade is needed. An unchanged
  // number of children means that no phrase was made, reported as an empty string.
  const auto praise = [&](int cells) {
    const int before = texts.ChildCount();
    texts.CreatePhrase(cells);
    return texts.ChildCount() == before ? std::string() : LettersOf(*texts.Children().back());
  };
  // The counts sit on both sides of a change, 11 and 12 or 47 and 48, and the last two show that
  // larger cascades keep the eighth phrase.
  for (const auto& [cells, id] : {std::pair{0, "combo_1"},
                                  {11, "combo_1"},
                                  {12, "combo_2"},
                                  {47, "combo_3"},
                                  {48, "combo_4"},
                                  {167, "combo_8"},
                                  {200, "combo_8"}}) {
    SCOPED_TRACE(cells);
    const int sounds = TimesPlayed("text_fx");
    const std::string& text = Config::Text(id);
    EXPECT_EQ(praise(cells), text);
    // A size whose text is empty gets neither phrase nor sound.
    EXPECT_EQ(TimesPlayed("text_fx"), sounds + (text.empty() ? 0 : 1));
  }
  // Makes sure that at least one of the sizes above really produced a phrase.
  EXPECT_FALSE(Config::Text("combo_2").empty());
  EXPECT_DOUBLE_EQ(texts.Children().back()->scale_x, board().par_cont()->scale_x);

  rig.TapAndWait("settings");
  rig.TapAndWait("sound_btn");
  rig.TapAndWait("no");
  const int sounds = TimesPlayed("text_fx");
  EXPECT_EQ(praise(30), Config::Text("combo_3"));
  EXPECT_EQ(TimesPlayed("text_fx"), sounds);

  rig.Turn();
  praise(12);
  EXPECT_DOUBLE_EQ(texts.Children().back()->scale_x, 0.6 * board().par_cont()->scale_x) << "smaller when upright";
}

TEST_F(PlayTest, NothingIsLeftBehindWheneverALevelEnds) {
  rig.social.logged_in = true;
  SetStars(10, 20, 30);
  level.search_1 = 0;
  level.search_1_cnt = 2;
  level.finalize = true;
  Open();
  const auto census_after = [this](std::string_view step) {
    // A weak pointer does not keep the old level alive, so it expires only if the restart leaves
    // no owner behind, such as a callback that captured it.
    const std::weak_ptr<const DisplayObject> old_level = LiveLevel().weak_from_this();
    rig.Go(step);
    EXPECT_TRUE(old_level.expired());
    return rig.stage().TakeCensus();
  };
  // The baseline is itself taken after a restart, so it is compared with levels reached in the
  // same way.
  const Stage::Census fresh = census_after("restart_lev");
  // Points at which work is outstanding: items in flight, the super bonus, the last move spent,
  // the board still busy after it, and the victory window.
  const std::vector<std::function<bool()>> moments = {
      [] { return rules().HasItemsInFlight(); },
      [] { return board().IsClosed(); },
      [] { return rules().limit.IsUsedUp(); },
      [] { return rules().limit.IsUsedUp() && board().HasPendingWork(); },
      [this] { return rig.TopWindow() == "victory"; },
  };
  for (const auto& moment : moments) {
    // Each restart ends at the start window, so every round has to begin play again.
    StartLevel(rig);
    SwipeCell(rig, kMatch, Direction::kUp);
    rig.RunUntil(moment);
    EXPECT_EQ(census_after("restart_lev"), fresh);
  }
  rig.http.Reply("levelState.php", R"({"FriendsScore":[{"FBID":"100","Score":"5"}]})");

  StartLevel(rig);
  rig.TapAndWait("settings");
  rig.Tap("no");
  // One frame after the tap, so the restart catches the window just as it is being closed.
  rig.Run(1);
  EXPECT_EQ(census_after("restart_lev"), fresh);

  // Behind the busy overlay, with the network's answer still to come.
  StartLevel(rig);
  rig.social.holding = true;
  rig.TapAndWait("settings");
  rig.TapAndWait("fb_logout_btn");
  ASSERT_TRUE(rig.Shows(Config::Text("fb_block")));
  EXPECT_EQ(census_after("restart_lev"), fresh);
  // The answer arrives only now, when the level that asked for it is gone; it must still take the
  // overlay down.
  rig.social.holding = false;
  rig.Run(2);
  EXPECT_FALSE(rig.Shows(Config::Text("fb_block")));

  census_after("from_lev_to_map");
  // Lets time run on the map, so that anything the level left scheduled would come due within the
  // test.
  rig.RunSeconds(5);
}

}  // namespace
}  // namespace torvane
