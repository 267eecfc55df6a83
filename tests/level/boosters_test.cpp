/*
 * Plays levels through the rig's taps and checks what boosters do to the board, their counts, the
 * saved data and the windows. Each test fills in level, and where needed the saved data, before
 * Play(), which starts the level from them. A booster either waits for a cell or a swipe after its
 * tap, which is what IsSelecting reports, or opens a window first. Unless a test presets the saved
 * counts, there are two of each booster to begin with.
 */
#include "level/boosters.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "board/zone.h"
#include "level/left_panel.h"
#include "level/level_fixture.h"
#include "level/right_panel.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum BoosterId;

class BoostersTest : public LevelTest {
 protected:
  static bool IsSelecting() { return LiveLevel().boosters().IsSelecting(); }

  // The dimming lies right above the left panel, and the ring beside the boosters.
  static double DimAlpha() {
    const auto& layers = LiveLevel().Children();
    const auto panel = std::ranges::find_if(
        layers, [](const auto& layer) { return dynamic_cast<const LeftPanel*>(layer.get()) != nullptr; });
    return std::next(panel)->get()->alpha;
  }
  // Takes the first child that is an Image or derives from it, and throws if there is none, so
  // that a changed panel fails the test instead of giving a meaningless number.
  static double RingAlpha() {
    for (const auto& child : LiveLevel().cont_right().int_cont().Children()) {
      if (dynamic_cast<const Image*>(child.get())) return child->alpha;
    }
    throw std::runtime_error("no ring");
  }

  // Needs a count of 2 beforehand. The booster is charged on the 30th frame after the tap, not
  // with the tap itself.
  void UseInstant(BoosterId id) {
    TapBooster(rig, id);
    rig.Wait();
    rig.Tap("use_buff_now");
    rig.Run(29);
    EXPECT_EQ(BoosterCount(id), 2) << "it acts only when its window has gone";
    rig.Run(1);
    EXPECT_EQ(BoosterCount(id), 1);
  }
};

TEST_F(BoostersTest, EachTargetedBoosterClearsItsPatternAndIsChargedOnce) {
  level.tutor_cells.clear();
  for (int row = 0; row < kBoardSize; ++row) {
    GemKindRow& kinds = level.tutor_cells.emplace_back();
    // Neighbours differ by one kind along a row and by two down a column, so no gems match before
    // the booster is used.
    for (int column = 0; column < kBoardSize; ++column) kinds[column] = (2 * row + column) % kMaxGemKinds;
  }
  // Row 0 now begins 0, 1, 0 with another 0 under the 1, so swapping those two makes three in a
  // row.
  level.tutor_cells[0][2] = level.tutor_cells[1][1] = 0;  // Or there would be no move, and a reshuffle.
  for (const auto& [id, cells] :
       {std::pair{kOneCell, 1}, {kCross, 17}, {kSmallBoom, 9}, {kBigBoom, 25}, {kChaser, 16}}) {
    SCOPED_TRACE(ToText(id));
    level.buffs = {id};
    Play();
    TapBooster(rig, id);
    rig.TapAt(CellPosition({4, 4}));
    EXPECT_FALSE(IsSelecting());
    // The charge is saved with the tap on the cell, before the board has finished clearing.
    EXPECT_THAT(rig.Saved("buffSave"), HasSubstr('"' + std::string(ToText(id)) + "\":1"));
    // Stops as soon as the tapped cell is empty, so that the score holds just the booster's own
    // cells at 10 points each, 170 for the cross, and nothing from gems that fall in later.
    rig.RunUntil([] { return board().At({4, 4}).empty; });
    EXPECT_EQ(rules().score.points(), 10 * cells);
    EXPECT_EQ(rules().limit.moves_cnt(), 20);
  }
}

TEST_F(BoostersTest, TheSwitchKeepsAnySwapAndIsChargedForItsSwipe) {
  level.buffs = {kSwitch};
  Play();
  TapBooster(rig, kSwitch);
  // A tap on a cell is not a swap, so it costs nothing.
  rig.TapAt(CellPosition({0, 7}));
  EXPECT_EQ(BoosterCount(kSwitch), 2);

  TapBooster(rig, kSwitch);
  // This swipe makes no match. The gem from column 7 still stays in column 8, and no move is
  // spent.
  SwipeInVain();
  EXPECT_EQ(board().At({0, 8}).type, level.tutor_cells[0][7]);
  EXPECT_EQ(BoosterCount(kSwitch), 1);
  EXPECT_EQ(rules().limit.moves_cnt(), 20);
}

TEST_F(BoostersTest, InstantBoostersAskFirst) {
  level.buffs = {kPlusMove, kTotal};
  Play();
  TapBooster(rig, kPlusMove);
  rig.Wait();
  // Closing the window costs nothing, as UseInstant then checks by expecting the full count of 2.
  rig.TapAndWait("close_instant_buff");
  UseInstant(kPlusMove);
  EXPECT_TRUE(rig.Shows("25"));
  UseInstant(kTotal);
  EXPECT_TRUE(board().IsReshuffling());
}

// Apart from the OK buttons, every word that a window shows comes from the string table.
TEST_F(BoostersTest, InRussianTheBoosterWindowsShowNoEnglishWord) {
  const auto shown_texts = [] {
    std::vector<std::string> texts;
    Config::main->FrontScreen().winds.all().back()->ForEachDescendant([&](const DisplayObject& object) {
      const auto* field = dynamic_cast<const TextField*>(&object);
      if (field && field->visible && !field->text().empty()) texts.push_back(field->text());
    });
    return texts;
  };
  const auto is_latin = [](const std::string& text) {
    // The bytes of Cyrillic letters in UTF-8 are all above 127, which isalpha does not count as
    // letters in the default C locale. It takes an unsigned char because a negative value would be
    // undefined.
    return text != "OK" && text != "OK!" &&
           std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
  };
  rig.platform.device.language = "ru";
  // This saved count leaves the cross empty, so a tap on it opens the offer to buy.
  rig.Preset("buffSave", R"({"cross":-1})");
  level.buffs = {kCross, kBigBoom, kPlusMove};
  // At this level the big bomb is still locked while the other two are open, which gives one
  // booster for each kind of window.
  Play(25);
  for (const auto& [booster, kind, close] : {std::tuple{kBigBoom, "locked buff", "locked_buff_ok"},
                                             {kCross, "buy buff", "close_buy_buff"},
                                             {kPlusMove, "use_instant_buff", "close_instant_buff"}}) {
    TapBooster(rig, booster);
    rig.Wait();
    ASSERT_EQ(rig.TopWindow(), kind);
    EXPECT_THAT(shown_texts(), testing::Not(testing::Contains(testing::Truly(is_latin)))) << kind;
    rig.TapAndWait(close);
  }
}

TEST_F(BoostersTest, ExtraTimeRestartsAStoppedClock) {
  level.buffs = {kPlusTime};
  level.moves_cnt = 0;
  level.time_cnt = 1;
  Play();
  UseInstant(kPlusTime);
  rig.Run(60);
  EXPECT_TRUE(rig.Shows("0:29"));
}

TEST_F(BoostersTest, ASelectionMovesEndsOrOutlastsAnOffer) {
  rig.Preset("buffSave", R"({"cross":-1})");
  level.buffs = {kOneCell, kSwitch, kCross, kBigBoom};
  Play(10);
  TapBooster(rig, kOneCell);
  rig.Wait();
  rig.Tap("quit_buff");
  EXPECT_FALSE(IsSelecting());

  TapBooster(rig, kOneCell);
  // A tap on a locked booster ends the selection, and closing its window does not bring it back.
  TapBooster(rig, kBigBoom);
  EXPECT_FALSE(IsSelecting());
  rig.Wait();
  rig.TapAndWait("locked_buff_ok");

  TapBooster(rig, kSwitch);
  TapBooster(rig, kOneCell);
  // The offer for an empty booster leaves the selection with the one-cell booster, so the tap on
  // the board after closing it uses that one.
  TapBooster(rig, kCross);
  rig.Wait();
  rig.TapAndWait("close_buy_buff");
  rig.TapAt(CellPosition({4, 4}));
  EXPECT_EQ(BoosterCount(kOneCell), 1);
  EXPECT_EQ(BoosterCount(kSwitch), 2);
  EXPECT_FALSE(board().HasPendingWork()) << "the cross that was only looked at must not fire";
}

TEST_F(BoostersTest, ABoosterUnlocksOnTheLevelAfterItsUnlockNumber) {
  // The unlock number is 3, and level 3 itself is still locked; 4 is the first level where the
  // booster can be used.
  for (const auto& [number, locked] : {std::pair{1, true}, {3, true}, {4, false}}) {
    SCOPED_TRACE(number);
    level.buffs = {kOneCell};
    Play(number);
    ASSERT_EQ(Config::locs->Booster(kOneCell).unlock, 3);
    EXPECT_EQ(BoosterButton(kOneCell).lock, locked);
    TapBooster(rig, kOneCell);
    rig.Wait();
    EXPECT_EQ(rig.TopWindow(), locked ? "locked buff" : "");
    EXPECT_EQ(IsSelecting(), !locked);
  }
}

TEST_F(BoostersTest, ASelectionMadeAgainFadesInFromClear) {
  level.buffs = {kOneCell};
  Play();
  TapBooster(rig, kOneCell);
  rig.RunSeconds(0.3);
  EXPECT_DOUBLE_EQ(DimAlpha(), 0.6);
  EXPECT_DOUBLE_EQ(RingAlpha(), 1);
  rig.Tap("quit_buff");
  rig.Run(3);
  // The dimming must still be partly there, or starting again from 0 would prove nothing.
  ASSERT_GT(DimAlpha(), 0.3) << "still fading out";

  TapBooster(rig, kOneCell);
  EXPECT_DOUBLE_EQ(DimAlpha(), 0);
  EXPECT_DOUBLE_EQ(RingAlpha(), 0);
  // Reaching the full values also shows that the interrupted fade-out no longer pulls them down.
  rig.RunSeconds(0.3);
  EXPECT_DOUBLE_EQ(DimAlpha(), 0.6);
  EXPECT_DOUBLE_EQ(RingAlpha(), 1);
}

TEST_F(BoostersTest, AnEmptyBoosterIsSoldByThePack) {
  rig.Preset("buffSave", R"({"one_cell":1})");
  // With 59 levels won, level 60 is the furthest open one, and that number goes into the spending
  // record.
  levels_won = 59;
  level.buffs = {kOneCell};
  Play();
  TapBooster(rig, kOneCell);
  rig.TapAt(CellPosition({0, 8}));
  WaitForRest(rig);
  EXPECT_TRUE(rig.Shows("+"));

  TapBooster(rig, kOneCell);
  rig.Wait();
  rig.TapAndWait("buy_buff");
  EXPECT_THAT(rig.Windows(), ElementsAre("notify_me"));
  EXPECT_THAT(Records("spend_coins"), ElementsAre("60 booster_one_cell")) << "the furthest open level";
  EXPECT_EQ(rig.Saved("coins"), "41");
  // The last one was used up above, so the whole 6 come from the pack.
  EXPECT_THAT(rig.Saved("buffSave"), HasSubstr(R"("one_cell":6)"));
  rig.Wait();
  rig.TapAndWait("close_notify");
  EXPECT_THAT(rig.Windows(), IsEmpty());
  EXPECT_TRUE(rig.Shows("6"));
}

}  // namespace
}  // namespace torvane
