/*
 * Taps through the map's windows as a player would, to check star gates, hearts and boosters by
 * the windows that are open, the texts shown and the values saved. Presets come before Enter,
 * which brings the player to the map with the game data already edited; Enter(6) stands the player
 * at level 7 with three stars on each level before it. Config is global state shared with the
 * game, so tests also change stars, hearts or flags there directly, and then open the map or the
 * window again before they check the effect.
 */
#include <algorithm>
#include <map>

#include "map/map_fixture.h"
#include "shell/booster_stock.h"
#include "shell/buff_btn.h"

namespace torvane {
namespace {

class PurchasesTest : public MapTest {
 protected:
  // Level 7, before which there are 18 stars to win.
  static Edit Gate(int enter_stars, bool pay) {
    // Captures by value, because the edit runs after Gate has returned and its parameters are
    // gone.
    return [=](GameData& data) {
      LevelData& gate = data.maps[0].levels[6];
      gate.id = "wall_7";
      gate.wall = true;
      gate.enter_stars = enter_stars;
      gate.pay = pay;
      gate.wall_coin_cost = 15;
    };
  }

  // How much of the open gate window's star bar is green.
  static double GreenShare() {
    // Finds both bars by the atlas region they draw. A window without the green bar gives 0; one
    // without the background divides by zero, which no near-equality check accepts. Some window
    // must be open, since back() needs an element.
    double full = 0;
    double green = 0;
    Map().winds.all().back()->ForEachDescendant([&](DisplayObject& object) {
      const auto* bar = dynamic_cast<const Image*>(&object);
      if (bar && bar->region() == Config::atlas["line_fon"]) full = bar->Width();
      if (bar && bar->region() == Config::atlas["line_green"]) green = bar->Width();
    });
    return green / full;
  }
};

TEST_F(PurchasesTest, AGateOpensForGoodOnceThereAreEnoughStars) {
  Enter(6, Gate(18, false));
  // Levels 1 to 6 now hold 2 + 5 × 3 = 17 stars, one short of the gate's 18.
  Config::map_save[0][0].stars = 2;
  Go("from_map_to_map");
  Wait();
  TapAndWait("lev_7");
  EXPECT_EQ(TopWindow(), "locked_wall");
  EXPECT_TRUE(Shows("17 of 18"));
  EXPECT_FALSE(CanTap("buy_wall_coin"));
  // A gate that has been met but stays shut is saved as -1, and an open one as 1.
  EXPECT_EQ(Saved("wallSave"), R"({"wall_7":-1})");

  Config::map_save[0][0].stars = 3;
  Go("from_map_to_map");
  Wait();
  TapAndWait("lev_7");
  EXPECT_EQ(TopWindow(), "unlocked_wall");
  EXPECT_EQ(Saved("wallSave"), R"({"wall_7":1})");
  TapAndWait("no");
  // The unlocking is announced once; after that the same button leads straight to the level.
  TapAndWait("lev_7");
  EXPECT_EQ(TopWindow(), "start_level");
}

TEST_F(PurchasesTest, AShortfallLeadsToTheBankAndBackToTheGate) {
  // Five coins against a price of 15 leave the shortfall of 10 that the bank must name.
  Preset("coins", "5");
  Enter(6, Gate(19, true));
  TapAndWait("lev_7");
  // Measured against the 19 stars asked, the bar would stop at 18 / 19, about 0.947, so the
  // tolerance tells the two measures apart.
  EXPECT_NEAR(GreenShare(), 1, 1e-9) << "all the stars there were to win, though fewer than the gate asks";
  TapAndWait("buy_wall_coin");
  ASSERT_TRUE(Config::bank);
  EXPECT_TRUE(Shows(Config::Text("bank_lack") + "10" + Config::Text("coins")));
  TapAndWait("take_lot");
  while (!Windows().empty()) TapAndWait("close_notify");
  TapAndWait("no_bank");

  // Read after the purchase, so the test depends on the gate's price and not on how many coins the
  // lot holds.
  const int coins = Config::coins;
  EXPECT_THAT(Windows(), ElementsAre("locked_wall"));
  EXPECT_TRUE(Shows(std::to_string(coins)));
  TapAndWait("buy_wall_coin");
  EXPECT_EQ(Config::coins, coins - 15);
  EXPECT_EQ(Saved("wallSave"), R"({"wall_7":1})");
  EXPECT_THAT(Records("spend_coins"), ElementsAre("7 wall_7"));
  TapAndWait("lev_7");
  EXPECT_THAT(Windows(), ElementsAre("start_level"));
}

TEST_F(PurchasesTest, AGateBehindThePlayerAsksForNoStarsButTheLevelNeedsAHeart) {
  PresetHearts(0);
  // The player stands at level 8, past the gate. Its 99 stars are out of reach, so getting through
  // shows that they are not asked for.
  Enter(7, Gate(99, true));
  TapAndWait("lev_7");
  TapAndWait("ok_wall");
  EXPECT_THAT(Windows(), ElementsAre("not_full_hearts"));
}

TEST_F(PurchasesTest, ReachingAGateIsRecordedWithTheFiguresBeforeIt) {
  // The six levels won hold 18 stars, one fewer than the gate asks, so the record is made while it
  // is still shut.
  ComeFromWin(6, Gate(19, true));
  EXPECT_THAT(Records("reachWall"), ElementsAre("6 18"));
  EXPECT_TRUE(Wears("lev_7", "level_button"));
}

TEST_F(PurchasesTest, ARefillIsSavedAtOnceAndAnnouncedHalfASecondLater) {
  PresetHearts(0);
  Preset("coins", "9");
  Enter(6);
  TapAndWait("lev_7");
  // Tap without the wait, so that the save is seen before any of the announcement's delay has
  // passed.
  Tap("buy_heart_coin");
  EXPECT_EQ(Saved("hearts"), "6");
  EXPECT_TRUE(Shows("All") && Shows("0"));
  // Thirty steps make half a second at 60 a second. Nothing may open within them, and the window
  // has to come with the very next one, so the two runs fix the delay to a single step.
  Run(30);
  EXPECT_THAT(Windows(), IsEmpty());
  Run(1);
  EXPECT_EQ(TopWindow(), "notify_me");
}

TEST_F(PurchasesTest, UnlimitedHeartsGoOnSaleAndCostNothing) {
  PresetHearts(2);
  Preset("wasted_hearts", "20");
  Enter(6);
  TapAndWait("heart");
  EXPECT_TRUE(Shows(Config::Text("hearts_sale")));
  TapAndWait("take_unlimited");
  TapAndWait("close_notify_base");
  // Four saved values joined without separators: true, true, 6 and 1.
  EXPECT_EQ(Saved("heartless") + Saved("buyer") + Saved("hearts") + Saved("coins"), "truetrue61");
  TapAndWait("heart");
  EXPECT_TRUE(Shows("Unlimited hearts!"));
}

TEST_F(PurchasesTest, TheStartWindowShowsItsLevelAimStarsAndWhichBoostersItsNumberUnlocks) {
  Enter(6, [](GameData& data) {
    data.maps[0].levels[3].star_3 = 4321;
    data.maps[0].levels[3].buffs = {BoosterId::kOneCell, BoosterId::kSwitch};
    // A booster opens on the level after its unlock number: on level 4, an unlock of 3 is open and
    // an unlock of 4 is still locked.
    std::ranges::find(data.boosters, BoosterId::kOneCell, &BoosterData::id)->unlock = 3;
    std::ranges::find(data.boosters, BoosterId::kSwitch, &BoosterData::id)->unlock = 4;
  });
  Config::map_save[0][3].stars = 2;
  Go("from_map_to_map");
  Wait();
  TapAndWait("lev_4");
  ASSERT_EQ(TopWindow(), "start_level");
  EXPECT_TRUE(Shows("Level 4") && Shows("Aim: 4321"));

  // Keeps each star with its x, since the order in which the window's objects are visited need not
  // be the order on screen. Sorting the pairs then gives the stars from left to right.
  std::vector<std::pair<double, std::string>> stars;
  std::map<BoosterId, bool> locked;
  Map().winds.all().back()->ForEachDescendant([&](DisplayObject& object) {
    if (const auto* button = dynamic_cast<const BuffBtn*>(&object)) locked[button->booster.id] = button->lock;
    const auto* picture = dynamic_cast<const Image*>(&object);
    for (const char* star : {"new_big_star_1", "new_empty_star"}) {
      if (picture && picture->region() == Config::atlas[star]) stars.emplace_back(picture->x, star);
    }
  });
  std::ranges::sort(stars);
  EXPECT_THAT(stars, ElementsAre(testing::Pair(-100, "new_big_star_1"), testing::Pair(0, "new_big_star_1"),
                                 testing::Pair(100, "new_empty_star")));
  EXPECT_THAT(locked, ElementsAre(testing::Pair(BoosterId::kOneCell, false), testing::Pair(BoosterId::kSwitch, true)));
  EXPECT_EQ(Config::buff_save["switch"], Config::buff_start[BoosterId::kSwitch]) << "a locked booster is stocked too";

  // Sets both flags as if left over from a win, so that the last check can only pass if moving on
  // to another level's start window clears them.
  Config::victory_lev = Config::three_stars_win = true;
  TapAndWait("no");
  TapAndWait("lev_5");
  TapAndWait("no");
  EXPECT_EQ(Config::finished_lev, 5);
  EXPECT_FALSE(Config::victory_lev || Config::three_stars_win);
}

TEST_F(PurchasesTest, TheHeartAndTheBoostersStandInTheirWindowsWithNothingBehindThem) {
  Enter(6, [](GameData& data) {
    data.maps[0].levels[6].buffs = {BoosterId::kOneCell, BoosterId::kSwitch, BoosterId::kCross};
    std::ranges::find(data.boosters, BoosterId::kCross, &BoosterData::id)->unlock = 99;
  });
  // Looks at the top window only, at the moment of the call, so it has to run after the window in
  // question has opened.
  const auto bare = [] {
    bool rays = false;
    Map().winds.all().back()->ForEachDescendant([&rays](DisplayObject& object) {
      const auto* picture = dynamic_cast<const Image*>(&object);
      if (picture && picture->region() == Config::atlas["splash"]) rays = true;
    });
    return !rays;
  };
  TapAndWait("heart");
  ASSERT_TRUE(Map().winds.all().back()->Find<Button>("take_unlimited"));
  EXPECT_TRUE(bare());
  TapAndWait("no");

  // Charging takes from the stock, so the three buttons below stand for different cases: kOneCell
  // in stock, kSwitch drawn down and kCross locked until after level 99.
  ChargeBooster(BoosterId::kSwitch);
  ChargeBooster(BoosterId::kSwitch);
  TapAndWait("lev_7");
  std::vector<BuffBtn*> buttons;
  Map().winds.all().back()->ForEachDescendant([&buttons](DisplayObject& object) {
    if (auto* button = dynamic_cast<BuffBtn*>(&object)) buttons.push_back(button);
  });
  // Without this the loop could run over an empty list and pass without having checked a window.
  ASSERT_EQ(buttons.size(), 3u);
  for (BuffBtn* button : buttons) {
    // All three buttons share the control name "buff", so each is run by its pointer and not
    // tapped by name. The pointers hold as long as the start window stays open beneath the
    // booster's window.
    Map().controls.Run("buff", *button);
    Wait();
    SCOPED_TRACE(TopWindow());
    EXPECT_TRUE(bare());
    TapAndWait("buff_ok");
  }
}

TEST_F(PurchasesTest, UnlimitedHeartsAreOnSaleFromTheTwentiethHeartSpentUntilTheyAreBought) {
  Enter(6);
  // The cases sit on both sides of the limit: 19 hearts spent is too few, 20 starts the sale, and
  // 20 with the purchase already made ends it.
  struct Case {
    int wasted_hearts;
    bool buyer;
    std::string_view caption;
  };
  for (const Case& test :
       {Case{19, false, "unlimited_hearts"}, Case{20, false, "hearts_sale"}, Case{20, true, "unlimited_hearts"}}) {
    SCOPED_TRACE(test.wasted_hearts);
    Config::wasted_hearts = test.wasted_hearts;
    Config::buyer = test.buyer;
    TapAndWait("heart");
    EXPECT_TRUE(Shows(Config::Text(test.caption)));
    TapAndWait("no");
  }
  // The offer now begins after level 7. Enter(6) has opened levels up to 7 only, so the button
  // must not be there.
  EditGameData([](GameData& data) { data.offer_ten.offer_start = 7; });
  Go("from_map_to_map");
  TapAndWait("heart");
  EXPECT_FALSE(CanTap("take_unlimited")) << "the eighth level is not open yet";
}

TEST_F(PurchasesTest, ABoosterIsLockedThenExplainedOrSold) {
  Preset("coins", "9");
  Enter(3, [](GameData& data) {
    // One booster on each level leaves a single "buff" button per start window, so it can be
    // tapped by name.
    for (LevelData& level : data.maps[0].levels) level.buffs = {BoosterId::kOneCell};
  });
  TapAndWait("lev_3");
  TapAndWait("buff");
  EXPECT_EQ(TopWindow(), "buff_lock");
  TapAndWait("buff_ok");
  TapAndWait("no");

  while (BoosterCount(BoosterId::kOneCell) > 0) ChargeBooster(BoosterId::kOneCell);
  // The stock was emptied just before, so on this level, where the booster is unlocked, its button
  // leads to the sale. Once six have been bought the same button opens the explanation instead.
  TapAndWait("lev_4");
  TapAndWait("buff");
  EXPECT_TRUE(Shows("x 6"));
  TapAndWait("buff_buy_init");
  TapAndWait("close_notify_base");
  EXPECT_THAT(Saved("buffSave"), HasSubstr(R"("one_cell":6)"));
  EXPECT_TRUE(Shows("6"));
  TapAndWait("buff");
  EXPECT_THAT(Windows(), ElementsAre("start_level", "buff_info"));
}

}  // namespace
}  // namespace torvane
