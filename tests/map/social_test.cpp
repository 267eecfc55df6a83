/*
 * Checks what the map shows of friends, invitations, shares, recalled progress and the advert,
 * with fakes in place of the social service, the web server, the clock and the browser. http.Serve
 * sets an answer for requests still to come, while http.Reply answers one that is already waiting,
 * so a test can choose the moment at which an answer lands. Many tests rest on that order: an
 * answer may arrive under another window, during the marker's walk or after the map has gone.
 * Friends have to be set up before Enter, as the game asks for them on its way to the map.
 */
#include <algorithm>

#include "map/map_fixture.h"
#include "map/player_marker.h"
#include "online/friend_data.h"
#include "online/progress_recall.h"
#include "online/score_panel.h"
#include "shell/booster_stock.h"
#include "shell/scroll_list.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

class MapSocialTest : public MapTest {
 protected:
  // Logged in, with friends "1" to "n" who play and can also be invited.
  void Befriend(int count) {
    // The player's own id is "100", which keeps it apart from the friends' ids. A count of 0 gives
    // a player who is logged in but has no friends.
    social.logged_in = true;
    Preset("fb_id", R"("100")");
    for (int i = 1; i <= count; ++i) {
      const std::string id = std::to_string(i);
      social.friends->push_back({id, "Friend " + id, "http://social.test/friend" + id + ".png"});
    }
    social.invitable = social.friends;
  }

  // Gives an empty rectangle for a picture that is missing or has no parent, so a caller can test
  // for "not on the map" with IsEmpty.
  static Rect Placed(int index) {
    const Ref<Image>& picture = Config::frs[index].picture;
    return picture && picture->Parent() ? picture->Bounds() : Rect();
  }
  // The square is centred over the level's place and spans 100 to 50 units above it. The level is
  // an index within the shown map that starts at 0, so on the second map 4 means level 65.
  static Rect Above(int level) { return {Map().shown().PlaceOf(level) + Vec2{-25, -100}, {50, 50}}; }
};

TEST_F(MapSocialTest, FriendsStandAboveTheirNextLevelUntilTheLogout) {
  Befriend(5);
  // A picture eight times as wide as it is high, so the 50 by 50 squares and the marker's width
  // limit below hold only if pictures are scaled to fit.
  http.Serve(".png", Png(200, 25));
  // The player is at level 63, on the second map. A friend done with 64 stands at 65, index 4; one
  // done with 120 waits at that map's last place, index 59, and does not move on to the third map.
  // One done with 60 stays on the first map in the same way. The fourth entry has no usable number
  // and the fifth friend has no entry, so neither is placed.
  http.Serve("friendsState.php",
             R"({"FriendsProgress":[{"maxLevel":"64"},{"maxLevel":"120"},{"maxLevel":"60"},{"maxLevel":[]}]})");
  Enter(62);
  EXPECT_EQ(Placed(0), Above(4));
  EXPECT_EQ(Placed(1), Above(59));
  for (const int elsewhere : {2, 3, 4}) EXPECT_TRUE(Config::frs[elsewhere].picture && Placed(elsewhere).IsEmpty());
  EXPECT_EQ(Map().player_icon().ChildCount(), 2);
  EXPECT_LT(Map().player_icon().Width(), 100);

  const int objects = Island().ChildCount();
  TapAndWait("settings");
  TapAndWait("fb_logout_btn");
  EXPECT_EQ(Island().ChildCount(), objects - 4);
  EXPECT_EQ(Map().player_icon().ChildCount(), 1);
  EXPECT_FALSE(Config::ava_tex || Map().IsBlocked());
  EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(MapSocialTest, ALoginEventOfAKindThatItDoesNotKnowOpensNothing) {
  OpenMap();
  social.login_outcome = static_cast<LoginEvent>(4);
  TapAndWait("settings");
  Tap("fb_login");
  // The tap blocks the map while the login runs. An outcome without a case of its own must still
  // lift the block, or the map would stop taking taps.
  EXPECT_TRUE(Config::map->IsBlocked());
  Wait();
  EXPECT_FALSE(Config::map->IsBlocked());
  EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(MapSocialTest, TheFriendsAreAskedForUntilTheyCome) {
  Befriend(1);
  const auto asked = [this] {
    return std::ranges::count_if(social.requests,
                                 [](const std::string& text) { return text.starts_with("me/friends"); });
  };
  // Takes the list away, so the requests made from here on bring no friends.
  const auto friends = std::exchange(social.friends, std::nullopt);
  Launch(6);
  OpenMap();
  // Waits for the second request, then lets two more seconds pass to show that the next one is not
  // sent at once. With the list back, the third request succeeds and ten further seconds bring no
  // fourth.
  RunUntil([&] { return asked() == 2; });
  Run(120);
  social.friends = friends;
  EXPECT_EQ(asked(), 2);
  RunSeconds(10);
  EXPECT_EQ(asked(), 3);
}

TEST_F(MapSocialTest, PicturesThatArriveAfterTheMapIsGoneAreOnlyKept) {
  Befriend(1);
  http.Serve("friendsState.php", R"({"FriendsProgress":[{"maxLevel":"3"},{"maxLevel":"4"}]})");
  Enter(6);
  // Opening the bank leaves the map while the pictures are still awaited; they are served only
  // afterwards. They must be kept for the next visit without being attached to anything.
  TapAndWait("bank");
  http.Serve(".png", Png(50, 50));
  Run(2);
  EXPECT_TRUE(Config::ava_tex);
  EXPECT_FALSE(Config::frs[0].picture->Parent());
  EXPECT_EQ(Saved("fb_icon"), R"("http://social.test/100.png")");
}

TEST_F(MapSocialTest, TheStartWindowListsTheScoresOfItsOwnLevelOnly) {
  Befriend(2);
  // A name that reads like a number, and one of 500 letters that ends in a three-byte character
  // and a stray byte, must neither be mistaken for scores nor upset the layout of the rows.
  social.friends->at(0).name = "2048";
  social.friends->at(1).name = std::string(500, 'W') + "\xE6\xBC\xA2\xFF";
  Enter(6);
  TapAndWait("lev_6");
  TapAndWait("no");
  TapAndWait("lev_7");
  // Goes to the request that the level 6 window made, which was sent first. That window is closed,
  // so its score may not turn up in the list for level 7.
  http.Reply("levelState.php", R"({"FriendsScore":[{"FBID":"1","Score":"666"}]})");
  EXPECT_FALSE(Shows("666"));
  // Id 9 is neither the player nor a friend, so the highest score of all stays out of the list.
  http.Reply("levelState.php", R"({"FriendsScore":[{"FBID":"100","Score":"500"},{"FBID":"1","Score":"900"},
                                                    {"FBID":"2","Score":"40"},{"FBID":"9","Score":"1000"}]})");
  EXPECT_TRUE(Shows("900") && Shows("500") && Shows("You"));
  EXPECT_FALSE(Shows("1000"));

  Turn();
  std::vector<std::pair<double, std::string>> texts;
  Map().winds.Find("start_level")->pic_cont->Find<Container>("scroll_cont")->ForEachDescendant([&](auto& object) {
    if (auto* field = dynamic_cast<TextField*>(&object)) texts.emplace_back(field->y, field->text());
  });
  // Each entry gives two texts, the name and then the score, and the entry with 900 comes first.
  // Names share one height and scores another across entries, however long the second name is.
  EXPECT_EQ(texts[0], std::pair(texts[2].first, std::string("2048")));
  EXPECT_EQ(texts[1], std::pair(texts[3].first, std::string("900")));
}

// Of the map's windows only the start window and the invitation window have a list, so a booster window that opens over
// the start window leaves its list the one that the scores fill and the panel drags.
TEST_F(MapSocialTest, TheStartWindowKeepsItsListUnderABoosterWindow) {
  // Twelve friends and the player make the list longer than its window, so there is something to
  // drag.
  Befriend(12);
  Enter(3, [](GameData& data) {
    for (LevelData& level : data.maps[0].levels) level.buffs = {BoosterId::kOneCell};
  });
  TapAndWait("lev_3");
  TapAndWait("buff");
  ASSERT_EQ(TopWindow(), "buff_lock");
  std::string answer = R"({"FriendsScore":[{"FBID":"100","Score":"5000"})";
  for (int id = 1; id <= 12; ++id) answer += R"(,{"FBID":")" + std::to_string(id) + R"(","Score":"900"})";
  http.Reply("levelState.php", answer + "]}");
  EXPECT_TRUE(Shows("5000"));

  // The list is looked up through the start window and dragged while buff_lock is still open above
  // it. A drag of 100 units up must move the body by the same 100.
  const Panel& scores = *Map().winds.Find("start_level")->pic_cont->Find<ScrollList>("scroll_cont")->scroll_body;
  const Vec2 on_panel{90, 400};
  Drag(on_panel, on_panel + Vec2{0, -100});
  Wait();
  EXPECT_NEAR(scores.y, -100, 0.01);
}

TEST_F(MapSocialTest, TheInvitationListOutlivesAWindowAboveIt) {
  Befriend(3);
  http.Serve("friendsState.php", R"({"FriendsProgress":[]})");
  Enter(6);
  TapAndWait("lev_7");
  TapAndWait("init_invite");
  // With three friends, the single recipient checked below shows how the taps work together: this
  // one clears the whole selection, and the next picks one row.
  Tap("select_all_invites");
  Tap("fr_select");
  // Puts an unrelated window on top and closes it again; the rows below must still react and keep
  // what was selected.
  Map().CreateWindow("post_fail");
  Wait();
  TapAndWait("no");
  EXPECT_TRUE(CanTap("fr_select"));
  Tap("send_invites");
  ASSERT_EQ(social.game_requests.size(), 1u);
  EXPECT_EQ(social.game_requests[0].recipients.size(), 1u);
  TapAndWait("close_inviter");
  EXPECT_THAT(Windows(), ElementsAre("start_level"));
}

TEST_F(MapSocialTest, AnInvitationRowFlipsOnATapButNotWhenTheListIsDraggedFromIt) {
  Befriend(30);
  http.Serve("friendsState.php", R"({"FriendsProgress":[]})");
  Enter(6);
  for (const bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "upright" : "lying");
    if (upright) Turn();
    TapAndWait("invite_btn");
    // Only the first row met is kept, because the lambda leaves the pointer alone once it is set.
    FriendData* row = nullptr;
    Map().winds.Find("invite_friends")->ForEachDescendant([&row](DisplayObject& object) {
      if (!row) row = dynamic_cast<FriendData*>(&object);
    });
    ASSERT_TRUE(row);
    const bool selected = row->selected();
    const auto& body = *Map().winds.Find("invite_friends")->Find<ScrollList>("scroll_cont")->scroll_body;
    const Vec2 at = *Reach(*row->Find<Image>("fr_select"));

    Drag(at, at + Vec2{0, -60}, 6);
    Run(2);
    EXPECT_EQ(row->selected(), selected);
    EXPECT_LT(body.y, -30) << "the list goes up and down";
    Wait();
    // Taken once the list has settled. The two short drags that follow, of 15.5 and 15 units, must
    // leave it at this position.
    const Vec2 rested = body.Position();
    Drag(at, at + Vec2{0, -15.5}, 8);
    EXPECT_EQ(row->selected(), selected) << "more than fifteen units make a drag";
    Wait();
    Drag(at, at + Vec2{0, -15}, 3);
    EXPECT_NE(row->selected(), selected) << "fifteen units are still a tap";
    Wait();
    EXPECT_EQ(body.Position(), rested);
    TapAndWait("close_inviter");
  }
}

TEST_F(MapSocialTest, AShareWaitsForTheLoginAndTheRecallRebuildsTheMap) {
  http.Serve("fbLogin.php", R"({"FBIDIsNew":"false","MaxLevel":"70"})");
  http.Serve("receiveProgress.php", R"({"Progress":[{"Level":"70","Score":"900"}]})");
  // Moves the rating box and the login offer to level 99, so that neither adds a window to the
  // lists compared below.
  ComeFromWin(15, [](GameData& data) { data.rate_box.start_at = data.fb_offer.level = 99; });
  TapAndWait("post_about_win_after");
  TapAndWait("fb_connect_btn");
  ASSERT_TRUE(Wears("lev_16", "new_level_lock")) << "the recall is meant to come while the marker walks";
  // The share that was tapped waits beneath the login's windows, and its offer comes back on top
  // once the recall is through. Only the tap after that shares, which is why one share is counted.
  EXPECT_THAT(Windows(), ElementsAre("share_offer_after", "login_success", "progress_upgraded", "share_offer_after"));
  TapAndWait("post_about_win_after");
  EXPECT_EQ(social.shares.size(), 1u);
  TapAndWait("no");
  TapAndWait("accept_recall");
  // This index starts at 0, so 1 is the second map. Level 70 done means the player stands at 71,
  // which is place 10 there.
  EXPECT_EQ(Map().shown().cur_map, 1);
  EXPECT_EQ(Map().player_icon().Position(), Map().shown().PlaceOf(10));
  EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(MapSocialTest, ARecallAwayFromTheMapKeepsOnlyAStepThatLeadsToTheRecalledLevel) {
  Launch(40);
  // Saves a step to take, then plays a whole recall with both answers given by hand, while no map
  // is open. A recall up to 40 agrees with the step and keeps it; one up to 70 has overtaken it,
  // and it is reset to -1.
  const auto step_after_recall_of = [this](const std::string& level) {
    Config::my_so->Write(key::kNextStep, 40);
    FbMemory();
    http.Reply("fbLogin.php", R"({"FBIDIsNew":"false","MaxLevel":")" + level + R"("})");
    http.Reply("receiveProgress.php", R"({"Progress":[{"Level":")" + level + R"(","Score":"900"}]})");
    return Saved("next_step");
  };
  EXPECT_EQ(step_after_recall_of("40"), "40");
  EXPECT_EQ(step_after_recall_of("70"), "-1");
  OpenMap();
  // Leaves time for a walk that should not happen; the marker must still be at level 71.
  RunSeconds(6);
  EXPECT_EQ(Map().player_icon().Position(), Map().shown().PlaceOf(10));
  EXPECT_TRUE(Wears("lev_41", "new_level_lock"));
}

TEST_F(MapSocialTest, ThePostGiftComesADayAfterTheShare) {
  Befriend(0);
  Enter(6);
  TapAndWait("postgift");
  TapAndWait("gift_post");
  EXPECT_THAT(Windows(), ElementsAre("post_success"));
  TapAndWait("no");
  TapAndWait("postgift");
  EXPECT_EQ(TopWindow(), "wait_for_post");
  // Ten seconds of the wait go by before the second post, so a countdown that merely ran on would
  // show about ten seconds less.
  RunSeconds(10);
  TapAndWait("gift_post");
  EXPECT_THAT(Windows(), ElementsAre("post_success"));
  EXPECT_TRUE(Shows("23:59:59")) << "the wait starts again in full";
  TapAndWait("no");

  // 86,400 seconds are one full day. The gift is handed out when the map opens after the wait, and
  // its button is then gone.
  clock.AdvanceSeconds(86400);
  Restart();
  OpenMap();
  Wait();
  TapAndWait("close_notify_base");
  EXPECT_EQ(BoosterCount(BoosterId::kSwitch), 3);
  EXPECT_FALSE(CanTap("postgift"));
}

TEST_F(MapSocialTest, TheBannerIsHeldWithinASquareHalfAsWideAgainAsTheInviteButton) {
  Enter(6);
  for (const Vec2 shape : {Vec2{900, 300}, Vec2{120, 360}, Vec2{1, 50}}) {
    // Each shape gets its own address, so a picture loaded for an earlier one cannot be taken for
    // it.
    const std::string address = "http://ads.test/" + std::to_string(static_cast<int>(shape.x)) + ".png";
    http.Serve(address, Png(static_cast<int>(shape.x), static_cast<int>(shape.y)));
    http.Reply("data_version.xml", "<data><advert_cont><advert title=\"" + address + "\"/></advert_cont></data>");
    Go("from_map_to_map");
    // Turn runs after each pass, so both orientations are checked and the screen is back in its
    // first one for the next shape.
    for (int turn = 0; turn < 2; ++turn, Turn()) {
      Wait();
      SCOPED_TRACE(testing::Message() << shape.x << " by " << shape.y << (Config::IsPortrait() ? ", upright" : ""));
      const Image& banner = *Config::advert_title;
      // With an invite button of width w, the 900 by 300 banner comes to 1.5w by 0.5w and the 120
      // by 360 one to 0.5w by 1.5w. Using scale_x for both sides and then checking the height
      // shows that the proportions hold.
      const Vec2 size = banner.region().Size() * banner.scale_x;
      EXPECT_NEAR(std::max(size.x, size.y), 1.5 * Map().Find("invite_btn")->Width(), 0.001);
      EXPECT_NEAR(size.y, size.x * shape.y / shape.x, 0.001);
      for (const char* control : {"invite_btn", "lev_7"}) EXPECT_TRUE(CanTap(control)) << control;
    }
  }
}

// The answer of the entry on which a banner from an earlier answer was placed withdraws it.
TEST_F(MapSocialTest, ABannerThatTheServerDropsIsLaidOutAndKeptClearOfUntilTheMapGoes) {
  UseDevice({"lying", 2468, 1080, 420});
  const std::string advert = R"(<advert title="http://ads.test/banner.png"/>)";
  http.Serve("banner.png", Png(165, 150));
  http.Serve("data_version.xml", "<data><advert_cont>" + advert + "</advert_cont></data>");
  OpenMap();
  Wait();
  http.Serve("data_version.xml",
             "<data><advert_cont>" + advert + R"(<exclude><item id="games.torvane"/></exclude></advert_cont></data>)");
  Go("from_map_to_map");
  Wait();
  // Config has let go of the banner, while its control from this entry is still on the map.
  // Turning the screen must therefore lay it out without the help of advert_title.
  ASSERT_FALSE(Config::advert_title);
  ASSERT_TRUE(CanTap("advert"));

  Turn();
  Wait();
  EXPECT_NEAR(Map().Find("advert")->Width(), 1.5 * Map().Find("invite_btn")->Width(), 0.001);
  EXPECT_TRUE(CanTap("lev_1"));
  TapAndWait("advert");
  EXPECT_EQ(TopWindow(), "adv_window");
  Go("from_map_to_map");
  EXPECT_FALSE(Map().Find("advert"));
}

TEST_F(MapSocialTest, TheAdvertStaysFromVisitToVisitUntilItIsTapped) {
  http.Serve("banner.png", Png(900, 300));
  Enter(6);
  TapAndWait("lev_6");
  // Answers while the level's window is open, so the banner has to wait until that window is
  // closed.
  http.Reply("data_version.xml", R"(<data><advert_cont><advert title="http://ads.test/banner.png">
      <page pic="http://ads.test/page.png" text_eng="Boats!" url_andr="https://ads.test/go"/>
      </advert></advert_cont></data>)");
  Wait();
  EXPECT_FALSE(CanTap("advert")) << "it came while a window was open";
  TapAndWait("no");
  EXPECT_TRUE(CanTap("advert"));
  EXPECT_NEAR(Config::advert_title->Width(), 1.5 * Map().Find("invite_btn")->Width(), 0.001);
  Go("from_map_to_map");
  TapAndWait("advert");
  EXPECT_TRUE(Shows("Boats!"));
  TapAndWait("go_adv");
  // The page's picture arrives only after its button has been used, and must do no harm there.
  http.Reply("page.png", Png(50, 50));
  EXPECT_THAT(browser.opened, ElementsAre("https://ads.test/go"));
  EXPECT_THAT(Records("clickedPromoWindow"), ElementsAre("1 default"));
  Go("from_map_to_map");
  EXPECT_FALSE(CanTap("advert"));
}

}  // namespace
}  // namespace torvane
