/*
 * Tests what the map offers on entry and while it is shown: gifts, rating, sharing, booster news
 * and timed offers. Entry offers depend on saved progress and on flags in Config, so a case sets
 * these and enters the map again to see what comes up. Timed offers take their remaining time from
 * the wall clock but their turns from the frames, so tests move the clock and the frames
 * separately. The last test checks the layout of the timed offer's badge with a rig of its own.
 */
#include <algorithm>

#include "map/map_fixture.h"
#include "map/timed_offers.h"
#include "shell/booster_stock.h"
#include "shell/countdown.h"
#include "support/shipped_data.h"

namespace torvane {
namespace {

using OffersTest = MapTest;

// Two offers that apply to anyone, of a minute and of an hour.
void TwoOffers(GameData& data, bool show_once) {
  data.actions.resize(2);
  for (ActionData& offer : data.actions) {
    offer.level_min = 0;
    offer.level_max = 360;
    offer.show_once = show_once;
  }
  // The hour belongs to action_1 and the minute to action_2, which is the one that the entry puts
  // forward first.
  data.actions[0].period = 3600;
  data.actions[1].period = 60;
}

TEST_F(OffersTest, TheEntryOffersStackInTheirOrderAndEachCanBeClosed) {
  UseDevice(kPhoneUpright);
  ComeFromWin(3, [](GameData& data) {
    // These limits make the arrival at the fourth level meet the conditions of all the offers at
    // once.
    data.gift.start_at = 4;
    data.rate_box.start_at = data.fb_offer.level = data.posts_after[0].level_after = 3;
    data.posts[0].level_min = 2;
    data.actions[0].level_min = 4;
  });
  EXPECT_THAT(Windows(), ElementsAre("buff_unlock", "gift_window", "rate_window", "fb_info", "share_offer_after",
                                     "share_offer", "action_window"));
  // The gift's coins and the rated mark are saved while the windows are still open, so they do not
  // depend on how a window is closed.
  EXPECT_EQ(Saved("coins") + " " + Saved("d15gh") + " " + Saved("rated"), "21 3 1");
  EXPECT_TRUE(Shows("21"));
  // The topmost window closes first, so the list runs backwards: five with a plain "no", then the
  // gift, then the booster.
  for (const char* control : {"no", "no", "no", "no", "no", "close_gift_base", "buff_unlock_ok"}) TapAndWait(control);
  EXPECT_THAT(Windows(), IsEmpty());

  Go("from_map_to_map");
  EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(OffersTest, OnlyAPleasedPlayerIsSentToTheStore) {
  ComeFromWin(10);
  EXPECT_FALSE(CanTap("send_rate"));
  Tap("rate_star_5");
  // The last star tapped counts, so this sends a rating of 3 and not of 5.
  Tap("rate_star_3");
  TapAndWait("send_rate");
  EXPECT_THAT(browser.opened, IsEmpty());

  TapAndWait("bank");
  Config::rated = false;
  // The flag and the step are both used up by the first visit and have to be set again before the
  // map is rebuilt.
  Config::my_so->Write(key::kNextStep, 10);
  TapAndWait("no_bank");
  Tap("rate_star_4");
  Tap("send_rate");
  EXPECT_THAT(browser.opened, ElementsAre(Config::locs->rate_box.andr_url));
  // The newest record stands first, and neither rating carries a level.
  EXPECT_THAT(Records("rateGame"), ElementsAre("null 4", "null 3"));
}

TEST_F(OffersTest, TheRatePromptComesOnceFromTheEleventhLevelAndKeepsTheLastChoice) {
  // Enters the map again as if the level with this index, counted from zero, had just opened, and
  // tells whether the rating prompt is among the windows.
  const auto reach = [this](int index) {
    while (!Windows().empty()) TapAndWait(TopWindow() == "buff_unlock" ? "buff_unlock_ok" : "no");
    RunSeconds(4);  // The marker's walk, which would clear the step when the map goes.
    Config::my_so->Write(key::kNextStep, index);
    Go("from_map_to_map");
    const std::vector<std::string> windows = Windows();
    return std::ranges::find(windows, "rate_window") != windows.end();
  };
  ComeFromWin(10);
  ASSERT_EQ(TopWindow(), "rate_window");

  // Going from five stars back to two must put out the last three again.
  Tap("rate_star_5");
  Tap("rate_star_2");
  WindowPattern& window = *Map().winds.all().back();
  std::string stars;
  for (const char* star : {"rate_star_1", "rate_star_2", "rate_star_3", "rate_star_4", "rate_star_5"}) {
    stars += window.Find<Image>(star)->region() == Config::atlas["new_big_star_1"] ? '*' : '-';
  }
  EXPECT_EQ(stars, "**---");
  EXPECT_EQ(window.Find<Image>("cat_img")->region(), Config::atlas["rate_cat_2"]);

  TapAndWait("no");
  EXPECT_THAT(Records("rateGame"), IsEmpty());
  EXPECT_THAT(browser.opened, IsEmpty());
  // Closing the prompt without sending uses it up too, though no rating is recorded.
  EXPECT_EQ(Saved("rated"), "1");
  EXPECT_FALSE(reach(10));

  Config::rated = false;
  EXPECT_FALSE(reach(9));
  EXPECT_TRUE(reach(10));
}

TEST_F(OffersTest, ABoosterIsAnnouncedOnlyOnTheMapThatUnlocksIt) {
  Preset("next_step", "3");
  // All of the first map and three levels of the second are won, so the new level has index 3
  // there, the same index that unlocks a booster on the first map.
  Launch(ShippedGameData().LevelCount(0) + 3);
  Config::my_so->Write(key::kPlayerX, Config::locs->Level(1, 2).qel_map_x);
  Config::my_so->Write(key::kPlayerY, Config::locs->Level(1, 2).qel_map_y);
  OpenMap();
  ASSERT_EQ(Map().shown().new_level, 3);
  EXPECT_THAT(Windows(), IsEmpty()) << "the fourth level of the first map unlocks a booster, not that of the second";

  RunSeconds(4);
  EditGameData([](GameData& data) {
    BoosterData& booster = *std::ranges::find(data.boosters, BoosterId::kChaser, &BoosterData::id);
    booster.unlock = 3;
    // Maps count from zero here, so 1 is the second map, the one being shown.
    booster.unlock_map = 1;
  });
  Config::my_so->Write(key::kNextStep, 3);
  Go("from_map_to_map");
  EXPECT_THAT(Windows(), ElementsAre("buff_unlock"));
}

TEST_F(OffersTest, AWinIsOfferedForSharingOnceAndOnlyWithinItsRange) {
  Enter(130);
  const auto offered = [this](int level, bool three_stars) {
    Config::victory_lev = true;
    Config::three_stars_win = three_stars;
    Config::finished_lev = level;
    Go("from_map_to_map");
    return TopWindow() == "share_offer";
  };
  // The refusals come first because one accepted offer ends the sharing: 70 lies in the range with
  // three stars and is still refused after 66.
  EXPECT_FALSE(offered(65, true));
  EXPECT_FALSE(offered(124, true));
  EXPECT_FALSE(offered(100, false));
  EXPECT_TRUE(offered(66, true));
  EXPECT_FALSE(offered(70, true));
}

TEST_F(OffersTest, ATimedOfferRunsOnTheWallClockAcrossRestarts) {
  const auto come_back_after = [this](int seconds) {
    // Reads the start anew at each call and sets the clock to half a second before the wanted
    // time, which keeps it off the boundary between two seconds.
    clock.now_ms = (Config::pats["action_1"].started_time + seconds) * 1000 - 500;
    Restart();
    OpenMap();
  };
  Enter(38);
  EXPECT_THAT(Windows(), ElementsAre("action_window"));
  EXPECT_TRUE(Shows(Config::Text("action_1_text_3")) && Shows("24:00:00"));

  come_back_after(3600);
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_TRUE(Shows("23:00:00") || Shows("22:59:59"));
  // A clock set to before the offer's start must show the whole 24 hours and not more.
  come_back_after(-500'000);
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_TRUE(Shows("24:00:00"));

  // Three of the 86400 seconds are left, so the offer ends while the map is shown. The return to
  // 100 seconds after its start then shows that an ended offer does not come back with the clock.
  come_back_after(86397);
  EXPECT_TRUE(CanTap("act"));
  RunSeconds(5);
  EXPECT_FALSE(CanTap("act"));
  come_back_after(100);
  EXPECT_FALSE(CanTap("act"));
}

TEST_F(OffersTest, OffersTakeTurnsAndOneThatRepeatsStartsAgain) {
  Enter(6, [](GameData& data) { TwoOffers(data, false); });
  RunSeconds(10);
  EXPECT_EQ(Map().offers().Current()->id, "action_2");
  Tap("no");
  Run(30 + 6);
  EXPECT_EQ(Map().offers().Current()->id, "action_1");
  // A turn lasts about 240 frames: after 239 more the same offer is still there, and two frames
  // later the other has taken over.
  Run(239);
  EXPECT_EQ(Map().offers().Current()->id, "action_1");
  Run(2);
  EXPECT_EQ(Map().offers().Current()->id, "action_2");

  // Jumps past the minute of action_2. As it may repeat, its start must move to the present time.
  clock.AdvanceSeconds(100);
  Run(60);
  EXPECT_TRUE(Shows("00:00:00"));
  EXPECT_NEAR(Config::pats["action_2"].started_time, clock.now_ms / 1000.0, 1);
}

TEST_F(OffersTest, TakingAnOfferGrantsItAndTheIconComesBackWithTheOther) {
  Enter(6, [](GameData& data) {
    TwoOffers(data, true);
    data.actions[1].items = {{.kind = RewardKind::kCoins, .cnt = 40},
                             {.kind = RewardKind::kBooster, .booster = BoosterId::kCross, .cnt = 7},
                             {.kind = RewardKind::kUnlimitedHearts}};
  });
  Tap("take_action");
  ASSERT_EQ(Map().winds.notifs.size(), 1u);
  EXPECT_THAT(Map().winds.notifs[0].pics, ElementsAre("coin_icon", "boost_new_3", "heart"));
  Wait();
  // Three values joined: 41 coins, then "true" for heartless and for buyer.
  EXPECT_EQ(Saved("coins") + Saved("heartless") + Saved("buyer"), "41truetrue");
  EXPECT_EQ(BoosterCount(BoosterId::kCross), 7);
  EXPECT_THAT(Windows(), ElementsAre("notify_me"));

  TapAndWait("close_notify_base");
  TapAndWait("act");
  TapAndWait("take_action");
  TapAndWait("close_notify_base");
  // The other offer keeps its own items, which add five of the same booster to the seven.
  EXPECT_EQ(BoosterCount(BoosterId::kCross), 12);
  // Both offers are of the kind shown once and both are taken, so no icon is left.
  EXPECT_FALSE(CanTap("act"));
}

TEST_F(OffersTest, AnIconThatShrankDuringAPauseComesBackWhenTheOffersResume) {
  Enter(6, [](GameData& data) { TwoOffers(data, true); });
  TapAndWait("no");
  RunUntil([] { return Config::pats["action_2"].showed; });
  // Opens a window just as the turn of action_2 is over and its icon gives way. The offers pause
  // with the icon gone and must bring it back once the window closes.
  Tap("settings");
  RunSeconds(2);
  TapAndWait("no");
  EXPECT_TRUE(CanTap("act"));
  EXPECT_EQ(Map().offers().Current()->id, "action_1");
  const std::int64_t left = 3600 - (clock.now_ms / 1000 - Config::pats["action_1"].started_time);
  // The text may have been set just before or just after the clock's second changed, so a second
  // less is accepted too.
  EXPECT_TRUE(Shows(HoursMinutesSeconds(left)) || Shows(HoursMinutesSeconds(left - 1))) << left;
}

// The badge's title lies on its red ribbon and the countdown on its purple one, in either language and on any device.
TEST(OfferBadge, EachTextLiesOnItsRibbon) {
  // In the badge picture's own space, 130 units square: the red ribbon, and the purple one between its notched ends.
  constexpr Rect kTitleRibbon{3, 27, 124, 38};
  constexpr Rect kCountdownRibbon{9, 75, 112, 32};
  for (const char* language : {"en", "ru"}) {
    for (const TestDevice& device : {kPhoneUpright, kTablet, kTabletUpright}) {
      Rig rig;
      // The language is set before the game starts, which is why each round builds a rig of its
      // own instead of sharing a fixture.
      rig.platform.device.language = language;
      rig.UseDevice(device);
      rig.PresetProgress(38);
      rig.OpenMap();
      rig.Wait();
      const TimedOffers& badge = dynamic_cast<MapManager&>(*Config::map).offers();
      const Image& icon = *badge.Find<Image>("act");
      const auto lines = [](const TextField& text) { return text.ToStage().Enclose(text.Layout().bounds); };
      const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
               inner.Bottom() <= outer.Bottom();
      };
      int texts = 0;
      for (const auto& child : badge.Children()) {
        const auto* text = dynamic_cast<const TextField*>(child.get());
        if (!text) continue;
        ++texts;
        // The ribbon is carried to the stage with the icon's own transform, so it is compared with
        // the text in the same units whatever the badge's scale.
        const Rect ribbon = icon.ToStage().Enclose(text->name == "action_title" ? kTitleRibbon : kCountdownRibbon);
        const Rect shown = lines(*text);
        EXPECT_TRUE(within(shown, ribbon))
            << '"' << text->text() << "\" on " << device.name << " from " << shown.x << ", " << shown.y << " to "
            << shown.Right() << ", " << shown.Bottom() << "; the ribbon from " << ribbon.x << ", " << ribbon.y << " to "
            << ribbon.Right() << ", " << ribbon.Bottom();
      }
      // Without this count, a badge whose texts were missing would pass, since the loop would have
      // nothing to compare.
      EXPECT_EQ(texts, 2);
    }
  }
}

}  // namespace
}  // namespace torvane
