/*
 * Plays the upgrade screen through taps and drags, as a player would, and checks coins, levels and
 * the numbers on the rows. Open writes a save, starts from the map and goes to the screen; without
 * arguments it leaves the save as it is, which is how a test looks at what an earlier visit or run
 * has stored. Rows are counted from 0, as are the button names, so Row(8) belongs to "buy_8".
 */
#include <gmock/gmock.h>

#include "prototype/upgrade_manager.h"
#include "shell/config.h"
#include "support/rig.h"

namespace torvane {
namespace {

using testing::ElementsAre;

constexpr std::string_view kQuestion = "Do you want to buy this upgrade?";

class UpgradeTest : public testing::Test {
 protected:
  // `levels` is a JSON list with one level for each row; rows that it leaves out start at level 1.
  // The presets must come before the screen opens.
  void Open(int coins, const std::string& levels = "[]") {
    rig_.Preset("coins_total", std::to_string(coins));
    rig_.Preset("upgradeSave", levels);
    Open();
  }

  void Open() {
    rig_.OpenMap();
    rig_.Go("from_map_to_upgrade");
  }

  // Throws std::bad_cast when another screen is in front. The reference is good only while the
  // screen stands, and the index is not checked.
  static const Tab& Row(int index) { return *dynamic_cast<UpgradeManager&>(Config::main->FrontScreen()).tabs()[index]; }
  static double ListY() { return Row(0).Parent()->y; }

  static std::vector<std::string> Numbers(const Tab& row) {
    std::vector<std::string> numbers;
    row.ForEachDescendant([&](const DisplayObject& object) {
      const auto* field = dynamic_cast<const TextField*>(&object);
      // The texts that begin with a digit are, in order, the value, the next value and the price.
      // An empty text is passed over, as its first character is the null.
      if (field && std::isdigit(field->text()[0])) numbers.push_back(field->text());
    });
    return numbers;
  }

  void ScrollTo(std::string_view button) {
    // Gives up quietly after 40 drags; the tap that follows then has nothing to hit.
    for (int drags = 0; drags < 40 && !rig_.CanTap(button); ++drags) {
      rig_.Drag({5, 400}, {5, 300}, 50);
      rig_.Run(30);
    }
  }

  Rig rig_;
};

TEST_F(UpgradeTest, EveryLevelCostsMoreAndMovesTheValueTheSameWay) {
  rig_.Start();
  std::vector<int> counts;
  for (const UpgradeData& upgrade : Config::upgrades) {
    const auto& states = upgrade.states;
    counts.push_back(static_cast<int>(states.size()));
    for (std::size_t i = 1; i < states.size(); ++i) {
      EXPECT_GT(states[i].cost, states[i - 1].cost) << upgrade.id;
      // Step and total change must have the same sign, so falling values pass too: -0.5 * -5 is
      // 2.5. A level that changes nothing gives 0 and fails.
      EXPECT_GT((states[i].val - states[i - 1].val) * (states.back().val - states[0].val), 0) << upgrade.id;
    }
  }
  EXPECT_THAT(counts, ElementsAre(18, 15, 10, 26, 13, 26, 12, 18, 17, 12, 18, 27, 18));
}

TEST_F(UpgradeTest, AnUpgradeIsBoughtAndSurvivesAKill) {
  Open(50, "[1,1,1,1,1,1,1,1,3]");
  EXPECT_THAT(Numbers(Row(8)), ElementsAre("3.2", "3.4", "18"));
  ScrollTo("buy_8");
  rig_.TapAndWait("buy_8");
  rig_.TapAndWait("yes");
  EXPECT_THAT(Numbers(Row(8)), ElementsAre("3.4", "3.6", "22"));
  EXPECT_FALSE(rig_.Shows(kQuestion));

  // Nothing is closed or left first, so the purchase must already be saved. Of 50 coins, 32 remain
  // after the price of 18.
  rig_.Restart();
  Open();
  EXPECT_EQ(Config::upgrade_save[8], 4);
  EXPECT_EQ(Config::coins_total, 32);
}

TEST_F(UpgradeTest, OneConfirmationBuysOnceAndTheTopLevelSellsNothing) {
  // Level 17 of 18, with just enough coins for the last step.
  Open(64, "[17]");
  rig_.TapAndWait("buy_0");
  // Kept as a point, since the button may no longer be reachable by name once it has been tapped.
  const Vec2 yes = rig_.Reach("yes").value();
  rig_.TapAt(yes);
  rig_.Run(1);
  rig_.TapAt(yes);
  rig_.Wait();
  EXPECT_EQ(Config::upgrade_save[0], 18);
  EXPECT_EQ(Config::coins_total, 0);
  EXPECT_TRUE(rig_.Shows("0"));
  // At the top the next value and the price are gone, and only the current value is left.
  EXPECT_THAT(Numbers(Row(0)), ElementsAre("95"));

  rig_.TapAndWait("exit");
  ASSERT_NE(Config::map, nullptr);
  Open();
  EXPECT_EQ(Config::coins_total, 0);
}

TEST_F(UpgradeTest, ARefusalStandsWhileTheWindowFades) {
  Open(50);
  rig_.TapAndWait("buy_0");
  const Vec2 yes = rig_.Reach("yes").value();
  rig_.Tap("no");
  // The window is still fading, and a tap where "yes" was must not buy after all.
  rig_.TapAt(yes);
  rig_.Wait();
  EXPECT_EQ(Config::coins_total, 50);
  EXPECT_TRUE(rig_.CanTap("buy_0"));
}

TEST_F(UpgradeTest, AShortageHoldsTheScreenUntilItIsClosed) {
  Open();
  // The sum that a new game starts with, as nothing was preset.
  EXPECT_EQ(Config::coins_total, 3);
  // The message comes with the press itself; moving away and letting go must not take it down.
  rig_.Press(rig_.Reach("buy_0").value());
  EXPECT_TRUE(rig_.Shows("Not enough coins"));
  rig_.Move({5, 100});
  rig_.Release({5, 100});
  rig_.Wait();

  rig_.TapAndWait("go_bank");
  rig_.TapAndWait("exit");
  rig_.Drag({5, 500}, {5, 200});
  // Still the resting place of the list: a visit to the bank has not closed the message, and the
  // drag does not get past it.
  EXPECT_EQ(ListY(), 90);
  rig_.TapAndWait("close");
  EXPECT_FALSE(rig_.Shows("Not enough coins"));
}

TEST_F(UpgradeTest, ADamagedSaveIsBroughtWithinTheData) {
  Open(-7, "[0,-3,999,2]");
  // 0 and -3 rise to 1, 999 falls to the 10 levels of the third upgrade, 2 stays, and the missing
  // rows are filled up to 13.
  EXPECT_THAT(Config::upgrade_save, ElementsAre(1, 1, 10, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(Config::coins_total, 0);
}

TEST_F(UpgradeTest, TheListCoastsToRestAndSpringsBack) {
  Open();
  rig_.Drag({5, 200}, {5, 500});
  rig_.Wait();
  EXPECT_EQ(ListY(), 90);

  rig_.Drag({5, 400}, {5, 386});
  rig_.Wait();
  // The finger moves the list by 14, then it coasts on with a speed that drops by 1 a step: 3.5 +
  // 2.5 + 1.5 + 0.5 is 8, so it rests at 68.
  EXPECT_NEAR(ListY(), 90 - 14 - (3.5 + 2.5 + 1.5 + 0.5), 0.01);
}

TEST_F(UpgradeTest, TheLastRowAndTheWindowAreInReachOnEveryStage) {
  Open(50);
  for (const int width : {280, 640, 1500}) {
    SCOPED_TRACE(width);
    rig_.Resize(width, 640);
    rig_.Drag({5, 600}, {5, 200});
    rig_.RunSeconds(3);
    // The last row must end within the lowest 20 units of the stage, neither cut off nor pulled up
    // too far.
    EXPECT_NEAR(Row(12).StageBounds().Bottom(), kStageHeight - 10, 10);
    EXPECT_TRUE(rig_.CanTap("exit"));
    rig_.TapAndWait("buy_12");
    EXPECT_TRUE(rig_.CanTap("yes"));
    // Refused, so the 50 coins are still there for the next width.
    rig_.TapAndWait("no");
  }
}

TEST_F(UpgradeTest, TheTransitionOutlivesTheScreen) {
  Open();
  rig_.Tap("exit");
  // Stops as soon as the map exists, while the transition still covers it: its parts must be on
  // the stage although the upgrade screen is gone.
  rig_.RunUntil([] { return Config::map != nullptr; });
  for (const char* name : {"dark", "treas", "load_mes"}) EXPECT_TRUE(rig_.stage().Find(name)) << name;
  EXPECT_FALSE(rig_.stage().Find("buy_0"));
}

}  // namespace
}  // namespace torvane
