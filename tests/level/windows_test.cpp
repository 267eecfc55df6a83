/*
 * Plays levels through the rig's touches and checks what the windows around them do: losing,
 * winning, leaving, paying with hearts or coins, logging in, inviting friends and listing scores.
 * A test presets the store, the level or the server's answers, opens the level, taps buttons by
 * name, and compares the open windows, the event records and the saved values. Lists of open
 * windows run from the bottom one to the top one. Config outlives a single level, so its values
 * are checked together with the flushed store, and some tests reset them by hand.
 */
#include <fmt/format.h>

#include "engine/particle_emitter.h"
#include "level/level_fixture.h"
#include "online/friend_data.h"
#include "shell/progress.h"
#include "shell/scroll_list.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WindowsTest : public LevelTest {
 protected:
  // The store keeps one more than the number of hearts, so one heart is written as 2. The refill
  // clock is set to the present, so no time has counted towards the next heart yet.
  void PresetHearts(int hearts) {
    rig.Preset("hearts", std::to_string(hearts + 1));
    rig.Preset("hearts_time", std::to_string(rig.clock.now_ms));
  }

  // What the player has, in play and in the flushed store. The level starts with 50 coins.
  void ExpectSaved(int hearts, int failures, int coins = 50) {
    EXPECT_EQ(Config::hearts, hearts);
    EXPECT_EQ(rig.Saved("hearts"), std::to_string(hearts + 1));
    // Both counters must agree. They are compared as numbers, and atoi turns an empty text into 0.
    for (const char* key : {"wasted_hearts", "loose_cnt"})
      EXPECT_EQ(std::atoi(rig.Saved(key).c_str()), failures) << key;
    EXPECT_EQ(Config::coins, coins);
    EXPECT_EQ(rig.Saved("coins"), std::to_string(coins));
  }

  // Wins the level logged in, with the player's 5000 and twelve friends' scores below it: a list longer than its clip.
  void WinWithTwelveFriends() {
    rig.social.logged_in = true;
    rig.Preset("fb_id", R"("100")");
    // Friend number n scores 10 times n, at most 120, so the player's 5000 is the first of
    // thirteen rows.
    std::string answer = R"({"FriendsScore":[{"FBID":"100","Score":"5000"})";
    for (int id = 1; id <= 12; ++id) answer += fmt::format(R"(,{{"FBID":"{}","Score":"{}"}})", id, id * 10);
    rig.http.Serve("levelState.php", answer + "]}");
    SetStars(10, 20, 30);
    Open();
    // The friends must be in place before the win, because the victory window asks for their
    // scores as it opens. A failed assertion below leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    for (int id = 1; id <= 12; ++id) Config::frs.push_back({.id = std::to_string(id), .name = "Friend"});
    ASSERT_TRUE(PlayToEnd(rig));
  }
};

TEST_F(WindowsTest, RestartingAndGivingUpCostAHeartEach) {
  Lose();
  EXPECT_THAT(Records("looseLevel"), ElementsAre("40 " + std::to_string(rules().score.points())));
  EXPECT_EQ(TimesPlayed("level_failed"), 1);
  EXPECT_TRUE(rig.Shows("Try\nagain"));
  // Taken before the tap, because the clock for the missing heart must start at the tap and not
  // when the waiting is over.
  const std::int64_t tapped_at = rig.clock.now_ms;
  rig.TapAndWait("restart");
  ExpectSaved(4, 1);
  EXPECT_EQ(rig.Saved("hearts_time"), std::to_string(tapped_at));
  EXPECT_THAT(rig.Windows(), ElementsAre("begin_level"));
  // One record comes from opening the level and one from the restart.
  EXPECT_EQ(Records("startLevel").size(), 2U);

  ASSERT_FALSE(PlayToEnd(rig));
  // The point is kept so that both taps land on the same spot. The second must cost nothing:
  // hearts fall from 4 to 3 and failures rise to 2, not 3.
  const Vec2 button = rig.Reach("map").value();
  rig.TapAt(button);
  rig.TapAt(button);
  rig.Wait();
  EXPECT_TRUE(Config::map);
  ExpectSaved(3, 2);
  EXPECT_EQ(rig.Saved("hearts_time"), std::to_string(tapped_at)) << "the clock was already running";
}

TEST_F(WindowsTest, UnlimitedHeartsMakeEveryWayOutFree) {
  for (const std::string_view way_out : {"restart", "map", "leave_level_to_map"}) {
    SCOPED_TRACE(way_out);
    rig.Preset("heartless", "true");
    PresetHearts(1);
    // Kept as text, to show that a free way out leaves the refill clock exactly as it was.
    const std::string clock = rig.Saved("hearts_time");
    if (way_out == "leave_level_to_map") {
      // With 20 moves one match does not end the level, so it has to be left by hand. The match is
      // needed because leaving before a cell is destroyed is free in any case.
      level.moves_cnt = 20;
      Play();
      Match();
      Quit();
    } else {
      Lose();
      EXPECT_TRUE(rig.CanTap("restart")) << "even with the last heart";
    }
    rig.TapAndWait(way_out);
    ExpectSaved(1, 0);
    EXPECT_EQ(rig.Saved("hearts_time"), clock);
  }
}

TEST_F(WindowsTest, ARestartStaysOnItsMapAfterAProgressRecall) {
  Lose();
  // A second map is added and made the current one, while the lost level belongs to the first. The
  // restart must go by the level's own place and not by cur_map.
  rig.EditGameData([](GameData& data) { data.maps.push_back(MapData(data.maps[0])); });
  Config::cur_map = Config::rem_map = 2;
  rig.TapAndWait("restart");
  EXPECT_EQ(LiveLevel().place().number, kNumber);
}

TEST_F(WindowsTest, TheLastHeartIsRefilledBeforeARestart) {
  PresetHearts(1);
  Lose();
  // A restart would spend the only heart, so this button stands in its place and leads to a
  // refill. The refill costs 9 coins, from 50 to 41, and brings the hearts to 5.
  rig.TapAndWait("no_hearts");
  rig.TapAndWait("buy_heart_coin");
  EXPECT_THAT(rig.Windows(), ElementsAre("fail", "got_hearts"));
  EXPECT_THAT(Records("spend_coins"), ElementsAre("40 recover_hearts"));
  ExpectSaved(5, 0, 41);

  rig.TapAndWait("close_notify");
  const std::int64_t tapped_at = rig.clock.now_ms;
  // With the hearts full again the same button restarts the level. It takes one heart and starts
  // the clock, but the failure counters stay at 0, unlike after a tap on "restart".
  rig.TapAndWait("no_hearts");
  ExpectSaved(4, 0, 41);
  EXPECT_EQ(rig.Saved("hearts_time"), std::to_string(tapped_at));
  StartLevel(rig);
  EXPECT_THAT(rig.Windows(), IsEmpty());
}

TEST_F(WindowsTest, AHeartThatCameBackDuringPlayAllowsTheRestart) {
  PresetHearts(1);
  level.moves_cnt = 1;
  Play();
  // One refill period passes in mid-level, so the one heart has become two when the level is lost.
  // Losing takes none by itself; the heart is paid on the way out of the window.
  rig.clock.AdvanceSeconds(Config::locs->cd_time);
  ASSERT_FALSE(PlayToEnd(rig));
  EXPECT_TRUE(rig.CanTap("restart"));
  ExpectSaved(2, 0);
}

TEST_F(WindowsTest, AContinueForExactlyItsPriceAddsMovesAndOneOfEachBooster) {
  // The price is 12, so a purse of 12 must be accepted and left at 0.
  rig.Preset("coins", "12");
  level.buffs = {BoosterId::kOneCell, BoosterId::kCross};
  Lose();
  rig.Tap("continue_level");
  EXPECT_THAT(Records("spend_coins"), ElementsAre("40 continue_game"));
  EXPECT_EQ(rules().limit.moves_cnt(), 10);
  EXPECT_EQ(BoosterCount(BoosterId::kCross), 3);
  EXPECT_THAT(rig.Saved("buffSave"), testing::HasSubstr(R"("cross":3)"));
  ExpectSaved(5, 0, 0);
  // The column holds the level's boosters from the last, and the notice lists the column from its last button.
  ASSERT_EQ(LiveLevel().winds.notifs.size(), 1U);
  EXPECT_THAT(LiveLevel().winds.notifs.front().pics, ElementsAre("boost_new_1", "boost_new_3", "moves_icon"));
  // The notice is held back for a second: 59 frames show nothing and the 60th opens it.
  rig.Run(59);
  EXPECT_THAT(rig.Windows(), IsEmpty());
  rig.Run(1);
  EXPECT_THAT(rig.Windows(), ElementsAre("notify_me"));

  EXPECT_FALSE(PlayToEnd(rig));
  // A continued level that is lost again is recorded a second time.
  EXPECT_EQ(Records("looseLevel").size(), 2U);
}

TEST_F(WindowsTest, AShortfallOpensTheBankOverTheWindowAndALoneBoosterGetsNoBonus) {
  // Nine coins against a price of 12 leave 3 lacking, the number that the bank shows.
  rig.Preset("coins", "9");
  level.buffs = {BoosterId::kOneCell};
  Lose();
  rig.TapAndWait("continue_level");
  ASSERT_TRUE(Config::bank);
  EXPECT_TRUE(rig.Shows(Config::Text("bank_lack") + "3" + Config::Text("coins")));
  ExpectSaved(5, 0, 9);
  EXPECT_THAT(Records("spend_coins"), IsEmpty());

  // The purchase may open more than one notice, so they are closed until none is left. Only then
  // is the bank itself left.
  rig.TapAndWait("take_lot");
  while (!rig.Windows().empty()) rig.TapAndWait("close_notify");
  rig.TapAndWait("no_bank");
  ASSERT_FALSE(Config::bank);
  EXPECT_THAT(rig.Windows(), ElementsAre("fail"));
  // How much the bank gives does not matter here, only that it covers the 12 coins and that
  // exactly 12 are then taken.
  const int coins = Config::coins;
  ASSERT_GE(coins, 12);
  rig.TapAndWait("continue_level");
  // A second wait gives a late notice time to open, so the empty list below means that there is
  // none. The lone booster stays at 2.
  rig.Wait();
  ExpectSaved(5, 0, coins - 12);
  EXPECT_EQ(BoosterCount(BoosterId::kOneCell), 2);
  EXPECT_THAT(rig.Windows(), IsEmpty());
  EXPECT_EQ(rules().limit.moves_cnt(), 10);
}

TEST_F(WindowsTest, AfterTheBankForAPackOrARefillTheWindowThatAskedIsStillOpen) {
  // Leaves the bank without buying and checks the amount it said was lacking. The pack and the
  // refill both cost 9, so 5 coins fall short by 4 each time.
  const auto visit_bank = [this](std::string_view lack) {
    ASSERT_TRUE(Config::bank);
    EXPECT_TRUE(rig.Shows(Config::Text("bank_lack") + std::string(lack) + Config::Text("coins")));
    rig.TapAndWait("no_bank");
    ASSERT_FALSE(Config::bank);
  };
  rig.Preset("coins", "5");
  // A stored -1 reads as a count of 0, and tapping a booster without stock opens the window that
  // sells it.
  rig.Preset("buffSave", R"({"one_cell":-1})");
  PresetHearts(1);
  level.buffs = {BoosterId::kOneCell};
  level.moves_cnt = 1;
  Play();
  TapBooster(rig, BoosterId::kOneCell);
  rig.Wait();
  rig.TapAndWait("buy_buff");
  visit_bank("4");
  EXPECT_THAT(rig.Windows(), ElementsAre("buy buff"));
  EXPECT_EQ(BoosterCount(BoosterId::kOneCell), 0);
  rig.TapAndWait("close_buy_buff");

  ASSERT_FALSE(PlayToEnd(rig));
  rig.TapAndWait("no_hearts");
  rig.TapAndWait("buy_heart_coin");
  visit_bank("4");
  EXPECT_THAT(rig.Windows(), ElementsAre("fail", "need_hearts"));
  // The lost level and the two visits to the bank have taken nothing: the heart and the 5 coins
  // are still there.
  ExpectSaved(1, 0, 5);
  EXPECT_THAT(Records("spend_coins"), IsEmpty());
}

TEST_F(WindowsTest, LeavingIsFreeOnlyUntilACellIsDestroyed) {
  Play();
  // A swipe without a match destroys nothing, so Quit leads to the map with no question asked, no
  // heart taken and no loss recorded.
  SwipeInVain();
  Quit();
  EXPECT_TRUE(Config::map);
  ExpectSaved(5, 0);
  EXPECT_THAT(Records("looseLevel"), IsEmpty());

  rig.OpenLevel(kNumber);
  StartLevel(rig);
  Match();
  Quit();
  EXPECT_TRUE(rig.Shows(Config::Text("heart_will_fail")));
  // Going back to the game from the warning is free. Only the confirmed leave takes the heart and
  // counts as a failure.
  rig.TapAndWait("continue");
  Quit();
  rig.TapAndWait("leave_level_to_map");
  EXPECT_TRUE(Config::map);
  ExpectSaved(4, 1);
}

TEST_F(WindowsTest, LeavingWithTheGoalsMetIsAWin) {
  // The match is worth 30 and passes this mark while moves remain. Leaving then wins with one
  // star, so no lost heart is threatened.
  level.star_1 = 10;
  Play();
  Match();
  Quit();
  EXPECT_FALSE(rig.Shows(Config::Text("heart_will_fail")));
  rig.TapAndWait("leave_level_to_map");
  EXPECT_THAT(rig.Windows(), ElementsAre("victory"));
  EXPECT_EQ(ProgressOf(0, kNumber - 1).stars, 1);
  ExpectSaved(5, 0);
}

TEST_F(WindowsTest, LeavingWithEveryListedGoalMetButNoStarCostsAHeart) {
  level.conditions = {{Condition::kSearch1}};
  level.search_1 = 0;
  level.search_1_cnt = 3;
  Play();
  Match();
  // One match collects all 3 gems, the only listed goal, so the window has nothing to warn of. A
  // win needs a star as well, and leaving without one is charged as a failure.
  ASSERT_TRUE(rules().goals.AreMet());
  Quit();
  EXPECT_FALSE(rig.Shows(Config::Text("heart_will_fail")));
  EXPECT_FALSE(rig.Shows(Config::Text("get_score"))) << "the score is no goal here";
  rig.TapAndWait("leave_level_to_map");
  EXPECT_TRUE(Config::map);
  ExpectSaved(4, 1);
}

TEST_F(WindowsTest, TheSwitchesActAtOnce) {
  Play();
  rig.TapAndWait("settings");
  rig.TapAndWait("lang_btn");
  // The new language must reach texts that are already on the screen, without the level being
  // opened again.
  for (const char* id : {"moves_level", "score_level", "fb_login_btn"}) EXPECT_TRUE(rig.Shows((*Config::lang_ru)[id]));
  rig.TapAndWait("music_btn");
  EXPECT_EQ(rig.audio.music, "");
  rig.TapAndWait("music_btn");
  EXPECT_EQ(rig.audio.music, "fon");
  // The sound is switched off before the match is made, so the match must not play a single click.
  rig.TapAndWait("sound_btn");
  rig.TapAndWait("no");
  Match();
  EXPECT_EQ(TimesPlayed("cli_snd"), 0);
}

TEST_F(WindowsTest, TheBusyOverlayTakesTheTouchesUntilTheLoginIsAnswered) {
  Play();
  // While holding is set the login stays unanswered, which keeps the overlay up long enough to try
  // a match beneath it.
  rig.social.holding = true;
  rig.social.login_outcome = LoginEvent::kCancelled;
  rig.TapAndWait("settings");
  rig.TapAndWait("fb_login_btn");
  Match();
  EXPECT_FALSE(board().HasStarted());
  rig.social.holding = false;
  rig.Wait();
  EXPECT_FALSE(LiveLevel().IsBlocked());
  EXPECT_THAT(rig.Windows(), ElementsAre("login_cancel"));
}

TEST_F(WindowsTest, AWinFillsTheStarsItReachedAndBurstsAtEachInTurn) {
  // A match is worth 30, and with a single move it ends the level.
  for (const int stars : {1, 3}) {
    SCOPED_TRACE(stars);
    // Config keeps this flag between the two passes, so it is cleared before each win.
    Config::three_stars_win = false;
    level.moves_cnt = 1;
    // Score gives at most one star per addition, so three stars from one match mean that its 30
    // points arrive in parts. In the other pass the upper two marks are out of reach.
    SetStars(10, stars == 3 ? 20 : kNever, stars == 3 ? 30 : kNever);
    Play();
    Match();
    ASSERT_EQ(rig.TopWindow(), "victory");
    const WindowPattern& window = *LiveLevel().winds.all().back();
    int filled = 0;
    int empty = 0;
    int rays = 0;
    const ParticleEmitter* burst = nullptr;
    for (const auto& child : window.Children()) {
      if (const auto* star = dynamic_cast<const Image*>(child.get())) {
        filled += star->region() == Config::atlas["new_big_star_1"];
        empty += star->region() == Config::atlas["new_empty_star"];
        rays += star->region() == Config::atlas["splash"];
      }
      if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(child.get())) burst = emitter;
    }
    EXPECT_EQ(filled, stars);
    EXPECT_EQ(empty, 3 - stars);
    EXPECT_EQ(rays, 0) << "nothing turns behind the stars";
    EXPECT_EQ(Config::three_stars_win, stars == 3);

    // Each reached star bursts as it has grown: 0.9, 1.4 and 1.9 s after the window was opened.
    ASSERT_TRUE(burst);
    std::vector<int> seconds_tenths;
    bool was_emitting = burst->IsEmitting();
    for (int frame = 1; frame <= 180; ++frame) {
      rig.Run(1);
      // Only the change from still to emitting is noted, so a burst of many frames counts once. At
      // 60 frames a second the sum rounds to the nearest tenth: frame 54 gives 57 / 6 = 9 and
      // frame 84 gives 87 / 6 = 14.
      if (burst->IsEmitting() && !was_emitting) seconds_tenths.push_back((frame + 3) / 6);
      was_emitting = burst->IsEmitting();
    }
    EXPECT_EQ(seconds_tenths, (stars == 1 ? std::vector{9} : std::vector{9, 14, 19}));
  }
}

TEST_F(WindowsTest, VictoryListsTheScoresAndInvitationsOutlastAWindowAboveThem) {
  rig.social.logged_in = true;
  rig.social.invitable = {{"7", "Ada", ""}};
  rig.Preset("fb_id", R"("100")");
  // The listed score comes from this answer and not from the points just played, so the test looks
  // for a figure that cannot be mistaken for them.
  rig.http.Serve("levelState.php", R"({"FriendsScore":[{"FBID":"100","Score":"777777"}]})");
  SetStars(10, 20, 30);
  Open();
  ASSERT_TRUE(PlayToEnd(rig));
  EXPECT_EQ(rig.http.Sent("postScore.php").size(), 1U);
  EXPECT_TRUE(rig.Shows("777777"));

  rig.TapAndWait("init_invite");
  // A window that opens above the invitations and closes again must leave their list filled.
  Config::lvl->CreateWindow("progress_upgraded");
  rig.Wait();
  rig.TapAndWait("no");
  EXPECT_TRUE(rig.Shows("Ada"));
  rig.TapAndWait("close_inviter");
  EXPECT_THAT(rig.Windows(), ElementsAre("victory"));
}

TEST_F(WindowsTest, InvitingAfterAWinAsksForALoginFirst) {
  SetStars(10, 20, 30);
  Open();
  ASSERT_TRUE(PlayToEnd(rig));
  // Without a login no scores are requested, and the invite button asks for one before it shows
  // any list.
  EXPECT_THAT(rig.http.Sent("levelState.php"), IsEmpty());
  rig.TapAndWait("init_invite");
  EXPECT_THAT(rig.Windows(), ElementsAre("victory", "need_fb"));

  rig.social.holding = true;
  rig.social.login_outcome = LoginEvent::kCancelled;
  // The tap closes the window that asked and blocks the level until the answer comes. The
  // cancelled login then opens its own window over the victory.
  rig.TapAndWait("fb_connect_btn");
  EXPECT_TRUE(LiveLevel().IsBlocked());
  EXPECT_THAT(rig.Windows(), ElementsAre("victory"));
  rig.social.holding = false;
  rig.Wait();
  EXPECT_FALSE(LiveLevel().IsBlocked());
  EXPECT_THAT(rig.Windows(), ElementsAre("victory", "login_cancel"));
  rig.TapAndWait("no");
  EXPECT_THAT(rig.Windows(), ElementsAre("victory"));
}

TEST_F(WindowsTest, TheFriendsScoresFollowTheFingerDownTheColumnAndAlongTheStrip) {
  ASSERT_NO_FATAL_FAILURE(WinWithTwelveFriends());
  const auto first_row = [] {
    std::optional<Vec2> corner;
    Config::main->FrontScreen().ForEachDescendant([&](const DisplayObject& object) {
      // The player's 5000 is the highest score, so this text marks the first row. If it is not
      // shown, value() throws and the test fails.
      const auto* field = dynamic_cast<const TextField*>(&object);
      if (field && field->text() == "5000") corner = Vec2{field->StageBounds().x, field->StageBounds().y};
    });
    return corner.value();
  };
  // The drag is what the finger does and moved is what the list does. The column ignores the
  // sideways 30, and a pull back of 150 moves it only 100, because it is then at its start again.
  struct Case {
    Vec2 drag;
    Vec2 moved;
  };
  const auto drag = [&](Vec2 from, const Case& test) {
    SCOPED_TRACE(testing::Message() << "dragged by " << test.drag.x << ", " << test.drag.y);
    const Vec2 before = first_row();
    rig.Drag(from, from + test.drag);
    rig.Wait();
    EXPECT_NEAR(first_row().x - before.x, test.moved.x, 0.01);
    EXPECT_NEAR(first_row().y - before.y, test.moved.y, 0.01);
  };

  // Thirteen rows are longer than the column, but not than the column and 100 more.
  for (const Case& test : {Case{{30, -100}, {0, -100}}, Case{{0, 150}, {0, 100}}}) drag({90, 400}, test);
  rig.Turn();
  rig.Wait();
  for (const Case& test : {Case{{-100, -30}, {-100, 0}}, Case{{150, 0}, {100, 0}}}) drag({200, 600}, test);
}

TEST_F(WindowsTest, OverTheVictoryWindowTheInvitationListTakesTheDragsOfTheScoresPanel) {
  for (int id = 1; id <= 30; ++id) rig.social.invitable->push_back({std::to_string(id), "Friend", ""});
  ASSERT_NO_FATAL_FAILURE(WinWithTwelveFriends());
  // This reference is used to the end of the test, which works because the victory window stays
  // open beneath the invitations.
  const Panel& scores = *LiveLevel().winds.Find("victory")->pic_cont->Find<ScrollList>("scroll_cont")->scroll_body;
  const Vec2 on_panel{90, 400};

  rig.TapAndWait("init_invite");
  const Panel& invitations = *LiveLevel().winds.Find("invite_friends")->Find<ScrollList>("scroll_cont")->scroll_body;
  ASSERT_FALSE(invitations.Children().empty());
  // The point lies on the scores panel, which must stay still while the invitations are open. The
  // same drag moves it by the full 100 once they are closed.
  rig.Drag(on_panel, on_panel + Vec2{0, -100});
  rig.Wait();
  EXPECT_EQ(scores.y, 0);
  EXPECT_LT(invitations.y, -50);

  rig.TapAndWait("close_inviter");
  rig.Drag(on_panel, on_panel + Vec2{0, -100});
  rig.Wait();
  EXPECT_NEAR(scores.y, -100, 0.01);
}

// The level measures how far a finger has moved from an invitation row in whole units.
TEST_F(WindowsTest, AnInvitationRowGivesWayToTheListAfterSixteenWholeUnits) {
  rig.social.logged_in = true;
  for (int id = 1; id <= 30; ++id) rig.social.invitable->push_back({std::to_string(id), "Friend", ""});
  SetStars(10, 20, 30);
  Open();
  ASSERT_TRUE(PlayToEnd(rig));
  rig.TapAndWait("init_invite");
  FriendData* row = nullptr;
  LiveLevel().winds.Find("invite_friends")->ForEachDescendant([&row](DisplayObject& object) {
    if (!row) row = dynamic_cast<FriendData*>(&object);
  });
  ASSERT_TRUE(row);
  const Vec2 at = *rig.Reach(*row->Find<Image>("fr_select"));
  struct Case {
    double move;
    bool flips;
  };
  // A move of -15.5 counts as 15, so the touch is still a tap and flips the row. A move of 16.5
  // counts as 16 and goes to the list, which leaves the selection alone.
  for (const Case test : {Case{-15.5, true}, Case{16.5, false}}) {
    const bool selected = row->selected();
    rig.Drag(at, at + Vec2{0, test.move});
    rig.Wait();
    EXPECT_EQ(row->selected() != selected, test.flips) << "moved by " << test.move;
  }
}

TEST_F(WindowsTest, OnlyTheListWindowTakesAScoreAnswer) {
  rig.social.logged_in = true;
  rig.social.invitable = {{"7", "Ada", ""}};
  rig.Preset("fb_id", R"("100")");
  SetStars(10, 20, 30);
  Open();
  ASSERT_TRUE(PlayToEnd(rig));
  const auto answer = [](std::string_view score) {
    return fmt::format(R"({{"FriendsScore":[{{"FBID":"100","Score":"{}"}}]}})", score);
  };
  struct Case {
    std::string_view score;
    std::function<void()> before;
    bool shown;
  };
  // The cases share one level and run in order, each starting from the windows that the one before
  // has left open.
  const Case cases[] = {
      {"111", [] { Config::lvl->CreateWindow("progress_upgraded"); }, false},
      // A window that has gone hands the role on to the one beneath.
      {"222", [this] { rig.TapAndWait("no"); }, true},
      {"333", [this] { rig.TapAndWait("init_invite"); }, false},
      // Closing the invitation window hands the role back at once.
      {"444", [this] { rig.Tap("close_inviter"); }, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.score);
    test.before();
    if (&test != &cases[0]) Config::AskScore(kNumber, Config::frs);  // The victory window asked for the first.
    // The answer is given by hand after the windows have changed. What counts is which window
    // holds the role when it arrives, not which one held it when the request was sent.
    rig.http.Reply("levelState.php", answer(test.score));
    EXPECT_EQ(rig.Shows(test.score), test.shown);
  }
}

TEST_F(WindowsTest, AScoreIsShownAsItCameAndOrderedByItsValue) {
  rig.social.logged_in = true;
  rig.Preset("fb_id", R"("100")");
  // Each form must be shown unchanged but ranked as a number: 3000000000 does not fit a 32-bit
  // int, 0950 ranks as 950, and 99.9, sent without quotes, beats 99.5, though both would be 99 as
  // whole numbers.
  rig.http.Serve("levelState.php", R"({"FriendsScore":[{"FBID":"100","Score":"0950"},{"FBID":"9","Score":"99.5"},)"
                                   R"({"FBID":"8","Score":99.9},{"FBID":"7","Score":"3000000000"}]})");
  SetStars(10, 20, 30);
  Open();
  Config::frs = {{.id = "7", .name = "Big"}, {.id = "8", .name = "Nine"}, {.id = "9", .name = "Half"}};
  ASSERT_TRUE(PlayToEnd(rig));
  std::vector<std::pair<double, std::string>> texts;
  LiveLevel().winds.Find("victory")->pic_cont->ForEachDescendant([&texts](const DisplayObject& object) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    // Only texts two levels below the scroll list belong to its rows; this keeps titles and button
    // labels out.
    if (field && field->Parent()->Parent()->name == "scroll_cont") {
      texts.emplace_back(field->StageBounds().y, field->text());
    }
  });
  // The pairs sort by height on the stage first, so names and scores come out in reading order.
  std::ranges::sort(texts);
  std::vector<std::string> top_down;
  for (const auto& [y, text] : texts) top_down.push_back(text);
  EXPECT_THAT(top_down,
              ElementsAre("Big", "3000000000", Config::Text("you_text"), "0950", "Nine", "99.9", "Half", "99.5"));
}

TEST_F(WindowsTest, TheFriendsScoresListKnownPlayersHighestFirstAndANumberForANameStaysAName) {
  rig.social.logged_in = true;
  rig.Preset("fb_id", R"("100")");
  // Id 999 is neither the player nor in frs, so its 800 is left out although it would rank second.
  rig.http.Serve("levelState.php", R"({"FriendsScore":[{"FBID":"7","Score":"500"},{"FBID":"999","Score":"800"},)"
                                   R"({"FBID":"100","Score":"900"}]})");
  SetStars(10, 20, 30);
  Open();
  Config::frs = {{.id = "7", .name = "2048"}};
  ASSERT_TRUE(PlayToEnd(rig));
  const auto top_of = [](std::string_view text) {
    std::optional<Vec2> corner;
    Config::main->FrontScreen().ForEachDescendant([&](const DisplayObject& object) {
      const auto* field = dynamic_cast<const TextField*>(&object);
      if (!field || field->text() != text) return;
      const Rect bounds = field->StageBounds();
      corner = Vec2{bounds.x, bounds.y};
    });
    // A missing text is reported and then placed at the origin, so the checks that follow still
    // run.
    if (!corner) ADD_FAILURE() << "no " << text;
    return corner.value_or(Vec2{});
  };
  const std::string you = Config::Text("you_text");

  // A column of rows 80 apart at 0.8, each name over its score.
  EXPECT_FALSE(rig.Shows("800"));
  // The distance is exactly one row, 80 * 0.8 = 64, so the score that was left out leaves no gap.
  // The name 2048 stands where a name belongs and is not taken for a score.
  EXPECT_NEAR(top_of("2048").y - top_of(you).y, 64, 0.01);
  EXPECT_NEAR(top_of("900").y - top_of(you).y, 40 * 0.8, 0.01);
  EXPECT_NEAR(top_of("500").y - top_of("2048").y, 40 * 0.8, 0.01);

  // A strip of rows 120 apart at 0.6, each name under its score.
  rig.Turn();
  rig.Wait();
  // Turned, the rows lie side by side, one row being 120 * 0.6 = 72 units, and the order is still
  // highest first.
  EXPECT_NEAR(top_of("500").x - top_of("900").x, 72, 0.01);
  EXPECT_NEAR(top_of("2048").y - top_of("500").y, 22 * 0.6, 0.01);
  EXPECT_NEAR(top_of(you).y - top_of("900").y, 22 * 0.6, 0.01);
}

}  // namespace
}  // namespace torvane
