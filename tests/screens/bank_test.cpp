/*
 * Drives the bank screen with simulated touches and checks the save, the notices and the layout.
 * The fixture gives the player 2 coins against prices of 5, so a heart or a continue can't be paid
 * for and leads to the bank instead. The checks hinge on the order of touch, frames and restart: a
 * purchase is in the save at the touch, its notices open some frames later, and closing the bank
 * returns to whatever opened it. The layout tests build their own Rig and so see the shipped lots,
 * not the fixture's two.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "screens/bank/bank_header.h"
#include "screens/bank/bank_manager.h"
#include "shell/game.h"
#include "support/level_play.h"
#include "support/rig.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Indexes into the table that the constructor installs; reordering that table means changing these
// too.
constexpr int kCoinsLot = 0;
constexpr int kHeartsLot = 1;

class Bank : public testing::Test, public Rig {
 protected:
  using Rig::Run;

  Bank() {
    PresetProgress(3);
    Preset("coins", "2");
    Preset("hearts", "2");
    Preset("hearts_time", std::to_string(clock.now_ms));
    OpenMap();
    EditGameData([](GameData& data) {
      // Both prices exceed the 2 preset coins by 3, which is the shortfall that the bank's title
      // names.
      data.heart_cost = data.continue_cost = 5;
      // The lots add 100 + 20 = 120 and 300 coins, so a balance of 122 or 302 tells which one was
      // taken.
      data.bank = {{.buy_cnt = 100, .bonus_cnt = 20, .bonus_txt = "bonus_coins", .icon = "bank_1"},
                   {.buy_cnt = 300, .icon = "bank_2", .action = "best_offer", .unlimited_hearts = true}};
    });
    Wait();
  }

  // Needs an open bank. Every lot has a child named take_lot, so the search starts from the lot's
  // own row. A bad index throws from at(), and a button that can't be reached throws from value().
  Vec2 TakeButton(int lot) const {
    return Reach(*static_cast<BankManager&>(*Config::bank).bank_lots().at(lot)->Find("take_lot")).value();
  }

  void TakeAndReadNotices(int lot) {
    TapAt(TakeButton(lot));
    // The notices open some frames after the touch, so without this wait the loop would find none
    // and end at once.
    Wait();
    while (CanTap("close_notify")) TapAndWait("close_notify");
  }

  void OpenOverTheHeartsWindow() {
    TapAndWait("heart");
    Tap("buy_heart_coin");
  }
};

TEST_F(Bank, ALotIsSavedAtOnceAndItsNoticeComesFiveFramesLater) {
  TapAndWait("bank");
  EXPECT_TRUE(Shows(Config::Text("bank_title")) && Shows("+ 20\n" + Config::Text("bonus_coins")));
  const Vec2 take = TakeButton(kCoinsLot);
  TapAt(take);
  // Read before any wait: the 122 coins must be saved before the notice appears, or a kill in
  // between would lose them.
  EXPECT_EQ(Saved("coins"), "122");
  EXPECT_EQ(Saved("buyer"), "true");
  EXPECT_TRUE(Shows("122"));
  EXPECT_FALSE(Config::heartless);
  // The two runs pin the delay from both sides: a notice one frame early fails the first check,
  // one a frame late fails the second.
  Run(4);
  EXPECT_THAT(Windows(), IsEmpty());
  Run(1);
  EXPECT_THAT(Windows(), ElementsAre("notify_me"));
  EXPECT_TRUE(Shows("120"));

  Wait();
  // Touches the lot's place while the notice is open. A second purchase would bring the balance to
  // 242, which the last check would catch.
  TapAt(take);
  EXPECT_FALSE(CanTap("no_bank"));
  TapAndWait("close_notify");
  const Vec2 exit = *Reach("no_bank");
  TapAt(exit);
  // A repeated touch on the exit must not disturb the change of screens.
  TapAt(exit);
  Wait();
  EXPECT_TRUE(Config::map && !Config::bank && Shows("122"));
}

TEST_F(Bank, UnlimitedHeartsAreToldAfterTheCoinsAndSurviveAKill) {
  TapAndWait("bank");
  TapAt(TakeButton(kHeartsLot));
  Wait();
  const auto& windows = Config::bank->winds.all();
  // Stops the test here on a wrong count, because front() and back() below need windows to refer
  // to.
  ASSERT_EQ(windows.size(), 2);
  const auto tells = [](const WindowPattern& window, const Region& picture) {
    bool found = false;
    window.ForEachDescendant([&](const DisplayObject& object) {
      const auto* image = dynamic_cast<const Image*>(&object);
      found = found || (image && image->region() == picture);
    });
    return found;
  };
  // The last window in the list is the top one, so the player reads about the coins first and
  // finds the hearts notice beneath.
  EXPECT_TRUE(tells(*windows.back(), Config::atlas["coin_icon"]));
  EXPECT_TRUE(tells(*windows.front(), Config::atlas["endless"]));

  // Neither notice has been closed, so what follows can come only from the save: 2 + 300 = 302
  // coins.
  Restart();
  EXPECT_TRUE(Config::heartless && Config::buyer);
  EXPECT_EQ(Config::hearts, 5);
  EXPECT_EQ(Config::coins, 302);
}

TEST_F(Bank, OverTheMapItReturnsToTheWindowWhosePriceCanNowBePaid) {
  OpenOverTheHeartsWindow();
  const std::string lack = Config::Text("bank_lack") + "3" + Config::Text("coins");
  EXPECT_TRUE(Shows(lack));
  TakeAndReadNotices(kCoinsLot);
  EXPECT_TRUE(Shows(lack) && Shows("122")) << "the title stays as the bank was opened";
  Tap("no_bank");
  EXPECT_THAT(Windows(), ElementsAre("not_full_hearts"));
  // The same button that opened the bank now pays: 122 - 5 = 117.
  Tap("buy_heart_coin");
  EXPECT_EQ(Saved("coins"), "117");
  EXPECT_EQ(Saved("hearts"), "6");
}

TEST_F(Bank, OverALostLevelItPaysForTheContinue) {
  EditLevel(*this, 4, [](LevelData& level) {
    // One move can't earn a million points, so the level is certain to be lost.
    level.moves_cnt = 1;
    level.star_1 = level.star_2 = level.star_3 = 1'000'000;
  });
  OpenLevel(4);
  ASSERT_FALSE(PlayToEnd(*this));
  Tap("continue_level");
  TakeAndReadNotices(kCoinsLot);
  Tap("no_bank");
  EXPECT_THAT(Windows(), ElementsAre("fail"));
  Tap("continue_level");
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(Saved("coins"), "117");
}

TEST_F(Bank, LeftAtOnceItDropsItsNoticesButTheMapsHeartsAreUnlimited) {
  OpenOverTheHeartsWindow();
  TapAt(TakeButton(kHeartsLot));
  EXPECT_EQ(Saved("coins"), "302");
  EXPECT_EQ(Saved("hearts"), "6");
  EXPECT_EQ(Saved("heartless"), "true");
  EXPECT_EQ(Saved("buyer"), "true");
  // Leaves without waiting, while the notices are still pending. They must not open later over the
  // hearts window, yet the purchase stays.
  Tap("no_bank");
  Wait();
  EXPECT_THAT(Windows(), ElementsAre("not_full_hearts"));
  EXPECT_TRUE(Shows(Config::Text("full_hearts")));
  EXPECT_EQ(Saved("coins"), "302");
}

TEST_F(Bank, NoTouchReachesTheScreenUnderneath) {
  // With no lots, the places where rows would lie are probed as well; a hit there must still
  // belong to the bank.
  EditGameData([](GameData& data) { data.bank.clear(); });
  OpenOverTheHeartsWindow();
  // Turn() runs after each pass, so the second pass scans the other orientation, with the x limit
  // read afresh from Config::space.
  for (int turn = 0; turn < 2; ++turn, Turn()) {
    for (int x = 1; x < Config::space; x += 14) {
      for (int y = 1; y < kStageHeight; y += 14) {
        const DisplayObject* hit = stage().HitTest({x, y});
        ASSERT_TRUE(hit && hit->IsWithin(*Config::bank)) << x << ", " << y;
      }
    }
  }
}

TEST(BankLayout, EveryShippedLotIsWholeOnTheStageOfAnyDevice) {
  Rig rig;
  rig.OpenMap();
  rig.Go("from_map_to_bank");
  for (const auto& [width, height] : {std::pair{1176, 640}, {640, 640}, {1440, 3200}, {360, 640}, {1536, 2048}}) {
    rig.Resize(width, height);
    for (const auto& row : static_cast<BankManager&>(*Config::bank).bank_lots()) {
      const Rect button = row->Find("take_lot")->StageBounds();
      EXPECT_GE(row->LocalToStage({0, 0}).x, 0) << width;
      EXPECT_TRUE(button.Right() <= Config::space && button.Bottom() <= kStageHeight) << width;
    }
    rig.TapAndWait("take_lot");
    const Rect notice = Config::bank->winds.all().back()->StageBounds();
    EXPECT_LE(notice.width, Config::space + 0.01) << width;
    EXPECT_NEAR(notice.Center().x, Config::space / 2.0, 3) << width;
    while (rig.CanTap("close_notify")) rig.TapAndWait("close_notify");
  }
}

// The count lies on its plate, clear of the coin, however many digits it has and whichever way up the device is.
TEST(BankLayout, TheCoinCountStaysOnItsPlate) {
  for (const int coins : {1250, 1950, 99999}) {
    Rig rig;
    rig.Preset("coins", std::to_string(coins));
    rig.OpenMap();
    rig.Go("from_map_to_bank");
    const BankHeader* header = nullptr;
    // The walk has no early exit, so the lambda keeps the first header that it meets.
    Config::bank->ForEachDescendant(
        [&](const DisplayObject& object) { header = header ? header : dynamic_cast<const BankHeader*>(&object); });
    ASSERT_TRUE(header);
    const TextField* count = nullptr;
    const Image* plate = nullptr;
    const Image* coin = nullptr;
    for (const auto& child : header->Children()) {
      if (const auto* text = dynamic_cast<const TextField*>(child.get());
          text && text->text() == std::to_string(coins)) {
        count = text;
      }
      if (const auto* image = dynamic_cast<const Image*>(child.get())) {
        if (image->region() == Config::atlas["hp_back_2"]) plate = image;
        if (image->region() == Config::atlas["coin_icon"]) coin = image;
      }
    }
    ASSERT_TRUE(count && plate && coin);
    for (const auto& [width, height] : {std::pair{1176, 640}, {2048, 1536}, {1080, 2340}, {1536, 2048}}) {
      rig.Resize(width, height);
      const Rect bar = plate->StageBounds();
      // Measures the laid-out digits, not the text field's own box, which need not fit them.
      const Rect lines = count->ToStage().Enclose(count->Layout().bounds);
      const std::string where = fmt::format("{} on {}x{}: the count spans {} to {} across, {} to {} down", coins, width,
                                            height, lines.x, lines.Right(), lines.y, lines.Bottom());
      EXPECT_GE(lines.x, coin->StageBounds().Right()) << where;
      EXPECT_LE(lines.Right(), bar.Right() + 0.01) << where << "; the plate ends at " << bar.Right();
      EXPECT_TRUE(lines.y >= bar.y && lines.Bottom() <= bar.Bottom())
          << where << "; the plate spans " << bar.y << " to " << bar.Bottom();
    }
  }
}

// No bare stage shows around the rounded corners of the frame.
TEST(BankLayout, TheFullScreenBankFillsTheCornersOfTheStage) {
  // Declared outside the loop because each Rig holds a pointer to its graphics and must not
  // outlive it.
  OffscreenRenderer renderer(TORVANE_ASSETS_DIR);
  for (const TestDevice& device : {kDesktop, kPhoneUpright}) {
    Rig rig(&renderer.graphics());
    rig.UseDevice(device);
    rig.OpenMap();
    rig.Go("from_map_to_bank");
    const int width = device.width / 2;
    const int height = device.height / 2;
    const Screenshot shot = renderer.Capture(rig.stage(), width, height);
    for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 0}, {width - 1, height - 1}, {0, height - 1}}) {
      EXPECT_NE(shot.RgbAt(x, y), 0U) << device.name << " at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace torvane
