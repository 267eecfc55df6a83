/*
 * Checks login, friends, scores, invitations and sharing against a fake social network. A test
 * scripts the network's answer, makes the game ask by a Config call or a tap, and runs some frames
 * so that the answer arrives. It then looks at the requests made, the posts to the server, the
 * calls the screens noted or the text that is drawn. FriendsTest begins on the map already logged
 * in, while the login tests go through the login itself.
 */
#include <array>
#include <cmath>

#include "online/friend_data.h"
#include "online/friend_name.h"
#include "online/invite_window.h"
#include "online/score_panel.h"
#include "online/services_fixture.h"
#include "shell/scroll_list.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using LoginTest = ServicesTest;

TEST_F(LoginTest, OnlyTheScreenThatAskedShowsTheResultAndRecalls) {
  Start();
  Config::menu->just_logined = true;
  Config::loginFacebook();
  // Holds the answers back while the title gives way to the map. The title had set just_logined
  // and the map has not, so the map updates itself but opens no result window, and nothing goes to
  // fbLogin.php.
  social.holding = true;
  OpenMap();
  social.holding = false;
  Run(2);
  // Already logged in by now, so the list of requests below still holds a single "login".
  Config::loginFacebook();

  EXPECT_THAT(social.requests, ElementsAre("login public_profile,user_friends", "me picture", "profile"));
  EXPECT_THAT(TakeCalls(), ElementsAre("map connected", "map RemoveBlock", "map CreatePlayerAva"));
  EXPECT_EQ(Config::new_fb_icon, social.player->picture_url);
  // Saved values are JSON text, so a string keeps its quotes.
  EXPECT_EQ(Saved("fb_id"), "\"100\"");
  EXPECT_THAT(http.Sent("fbLogin.php"), IsEmpty());
}

TEST_F(LoginTest, EachOutcomeOpensItsWindowAndTheRecallWaitsForTheId) {
  Start();
  // Without a player the profile brings no id, so even the successful login at the end of the loop
  // has nothing to send to the server yet.
  social.player.reset();
  for (const LoginEvent outcome : {LoginEvent::kCancelled, LoginEvent::kFailed, LoginEvent::kLoggedIn}) {
    // Checked before each login, which shows that neither the cancelled nor the failed one left a
    // recall waiting.
    EXPECT_FALSE(Config::fb_recall);
    social.login_outcome = outcome;
    LogIn();
  }
  EXPECT_THAT(TakeCalls(),
              ElementsAre("title RemoveBlock", "title login_cancel", "title RemoveBlock", "title login_fail",
                          "title HideLoginButtons", "title RemoveBlock", "title login_success"));
  EXPECT_THAT(http.Sent(), IsEmpty());

  social.player = {.id = "9"};
  Config::GetMyId();
  // The first id uses up the recall, so asking again must not post a second time.
  Config::GetMyId();
  Run(1);
  EXPECT_EQ(http.Sent("fbLogin.php").size(), 1U);
}

TEST_F(LoginTest, ALogOutClearsFriendsAndPictureButScoresKeepTheSocialId) {
  OpenMap();
  // Sent before the login, so this score goes out under the device id. The one sent after the
  // logout still carries the social id "100".
  Config::SendFbLevel(3, 900);
  LogIn();
  const Ref<Image> picture = Config::map->Add<Image>();
  // The second friend has no picture, so the logout has to cope with an empty one as well.
  Config::frs = {{.id = "1", .picture = picture}, {.id = "2"}};
  Config::ava_tex = Config::atlas["heart"];
  TakeCalls();
  Config::LogoutFb();
  Run(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("map disconnected", "map CleanLoginMap", "map RemoveBlock", "map logout"));
  EXPECT_TRUE(Config::frs.empty() && !picture->Parent() && !Config::ava_tex);

  Config::SendFbLevel(4, 50);
  // With "null" as the social id and no device id there is nobody to credit, so this third score
  // is not posted.
  Config::fb_id = "null";
  Config::device_id = "";
  Config::SendFbLevel(5, 1);
  const auto posts = http.Sent("/Torvane/postScore.php");
  ASSERT_EQ(posts.size(), 2U);
  EXPECT_EQ(posts[0].body, "data=%7B%22User%22%3A%22install7%22%2C%22Level%22%3A%223%22%2C%22Score%22%3A%22900%22%7D");
  EXPECT_EQ(posts[1].data, R"({"User":"100","Level":"4","Score":"50"})");
}

class FriendsTest : public ServicesTest {
 protected:
  // The login state and the saved id have to be in place before the map opens, so that the game
  // starts as a player who logged in earlier.
  FriendsTest() {
    social.logged_in = true;
    Preset("fb_id", "\"100\"");
    OpenMap();
  }

  // Makes friends "1" to `count` invitable, and fetches them.
  void FetchInvitable(int count) {
    // Starts again from a list that is present but empty, so a count of 0 is an answer without
    // friends.
    social.invitable.emplace();
    for (int id = 1; id <= count; ++id) social.invitable->push_back({.id = std::to_string(id), .name = "Friend"});
    Config::GetAllFriends();
    Run(1);
  }

  std::string Invite() {
    Tap("send_invites");
    // The recipients of the latest request are one string of ids, such as "57,60".
    return social.game_requests.back().recipients;
  }
};

TEST_F(FriendsTest, ProgressIsAskedForAndAppliedByPosition) {
  Config::GetFriends();
  Run(1);
  EXPECT_THAT(social.requests,
              ElementsAre("me/friends picture,name,id,scores", "me/invitable_friends picture,name,id"));
  // No list of friends has been set, so there is nobody whose progress could be asked for.
  EXPECT_THAT(http.Sent("friendsState.php"), IsEmpty());

  social.friends = {{.id = "7"}};
  social.friends->push_back({.id = "8"});
  Config::GetFriends();
  Run(1);
  EXPECT_EQ(http.Sent("/Torvane/friendsState.php").at(0).data, R"({"Friends":[{"FBID":"7"},{"FBID":"8"}]})");
  // Position decides, not the id: "12" goes to the first friend, "7", although the entry names
  // "8". A null entry gives 0 and 3.9 becomes 3. The third entry is passed on even though only two
  // friends were sent.
  http.Reply("friendsState.php", R"({"FriendsProgress":[{"FBID":"8","maxLevel":"12"},null,{"maxLevel":3.9}]})");
  EXPECT_EQ(TakeCalls().back(), "map FriendsData [12, 0, 3]");
}

TEST_F(FriendsTest, ALevelsScoresReachItsPanel) {
  Config::frs = {{.id = "7", .name = "Maya"}};
  Config::map->winds.Open("start_level", [](WindowPattern& window) { ScorePanel::AddTo(window, 12); });
  Config::AskScore(12, Config::frs);
  EXPECT_EQ(http.Sent("/Torvane/levelState.php").back().data,
            R"({"Level":"12","Friends":[{"FBID":"7"},{"FBID":"100"}]})");
  // Ids and scores may be numbers or strings: 7 finds friend "7", and 380 shows just as "4100"
  // does. The middle entry, with no id and an array for a score, must not spoil the others. The
  // request above had the player's own id, "100", added after the friends.
  http.Reply("levelState.php",
             R"({"FriendsScore":[{"FBID":7,"Score":"4100"},{"Score":[]},{"FBID":"100","Score":380}]})");
  EXPECT_TRUE(Shows("Maya") && Shows("4100") && Shows("380"));
}

// The lists are drawn smallest with the device upright, and the narrower the stage the smaller. A name that fits whole
// at its own size or any smaller one down to 12 units on the stage is drawn whole; only a name too long for its box is
// cut.
class LongNameTest : public ServicesTest, public testing::WithParamInterface<TestDevice> {
 protected:
  struct Drawn {
    std::string text;
    double size = 0;  // On the stage.
    int lines = 0;
  };

  static std::vector<Drawn> Find(std::string_view start) {
    std::vector<Drawn> found;
    Config::main->FrontScreen().ForEachDescendant([&](DisplayObject& object) {
      const auto* field = dynamic_cast<const TextField*>(&object);
      if (!field || !field->text().starts_with(start)) return;
      const Transform to_stage = field->ToStage();
      const TextLayout& layout = field->Layout();
      // The length of the transformed x axis is the scale on the stage, whatever the rotation. An
      // axis of (0.3, 0.4) has length 0.5, so text laid out at 24 counts as 12.
      found.push_back(
          {field->text(), layout.size * std::hypot(to_stage.x_axis.x, to_stage.x_axis.y), layout.line_count});
    });
    return found;
  }

  static void ExpectWhole(std::string_view name) {
    SCOPED_TRACE(name);
    // Only two letters are searched for, so a name that was cut is still found and then fails the
    // comparison of the whole text.
    const auto found = Find(name.substr(0, 2));
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].text, name);
    EXPECT_GE(found[0].size, kSmallestTextSize * 0.99);  // The window settles within a hair of its first width.
  }

  static Drawn ExpectCut() {
    const auto found = Find(kLong.substr(0, 2));
    // ASSERT macros work only in functions that return void. This one returns a value, so it
    // reports the failure itself and hands back an empty result when there is nothing to inspect.
    if (found.size() != 1) ADD_FAILURE() << found.size() << " long names";
    if (found.empty()) return {};
    const Drawn& name = found[0];
    // Whatever precedes the three dots must be the beginning of the full name. The test for the
    // dots comes first, so the text is known to have three characters to take off.
    EXPECT_TRUE(name.text.ends_with("...") && kLong.starts_with(name.text.substr(0, name.text.size() - 3)))
        << name.text;
    EXPECT_GE(name.size, kSmallestTextSize * 0.99);
    return name;
  }

  static constexpr std::string_view kLong = "Chiara Montgomery-Wells";
};

TEST_P(LongNameTest, ALongNameIsCutRatherThanDrawnSmallerThanAnyOtherText) {
  UseDevice(GetParam());
  social.logged_in = true;
  Preset("fb_id", "\"100\"");
  constexpr std::array<std::string_view, 3> kShort = {"Ada", "Gus", "Emil Fox"};
  social.invitable = {{.id = "1", .name = std::string(kLong)}};
  for (const std::string_view name : kShort) {
    // The id is one more than the current size, so the short names get 2, 3 and 4 after the long
    // one's 1.
    social.invitable->push_back({.id = std::to_string(social.invitable->size() + 1), .name = std::string(name)});
  }
  OpenMap();
  Config::GetAllFriends();
  Run(1);

  OpenInvitations(*Config::map);
  Wait();
  {
    SCOPED_TRACE("invitations");
    ExpectCut();
    for (const std::string_view name : kShort) ExpectWhole(name);
  }
  TapAndWait("close_inviter");

  Config::frs = {{.id = "7", .name = std::string(kLong)}, {.id = "8", .name = "Ada"}};
  Config::map->winds.Open("start_level", [](WindowPattern& window) { ScorePanel::AddTo(window, 12); });
  Config::AskScore(12, Config::frs);
  http.Reply("levelState.php", R"({"FriendsScore":[{"FBID":"7","Score":"4100"},{"FBID":"8","Score":"300"}]})");
  Wait();
  for (const char* held : {"upright", "lying"}) {
    SCOPED_TRACE(held);
    // In the strip and in the column alike, a cut name keeps the size and the one line of the names beside it.
    const Drawn cut = ExpectCut();
    const auto beside = Find("Ada");
    ASSERT_EQ(beside.size(), 1U);
    // Cutting must not go along with shrinking, so the cut name has to match the size of a short
    // one in the same panel.
    EXPECT_NEAR(cut.size, beside[0].size, 1e-9);
    EXPECT_EQ(cut.lines, 1);
    Turn();
    Wait();
  }
}

// The phone, and taller ones whose upright stages are 262 units wide and less.
INSTANTIATE_TEST_SUITE_P(Upright, LongNameTest,
                         testing::Values(kPhoneUpright, TestDevice{"tall_phone", 1080, 2640, 420},
                                         TestDevice{"folded_phone", 904, 2316, 420},
                                         TestDevice{"narrow_folded_phone", 832, 2268, 420}),
                         [](const auto& device) { return std::string(device.param.name); });

TEST_F(FriendsTest, OnlyRowsThatAreShownAndSelectedAreInvited) {
  FetchInvitable(60);
  OpenInvitations(*Config::map);
  Wait();
  EXPECT_EQ(Config::all_friends.at(3)->Position(), (Vec2{290, 90}));
  const std::string everyone = Invite();
  // With 60 friends fetched, the recipients start at 11, so the first ten are not invited.
  EXPECT_TRUE(everyone.starts_with("11,12,") && everyone.ends_with(",60")) << everyone;

  Tap("select_all_invites");
  EXPECT_EQ(Invite(), "");
  // Rows run from the last friend backwards: row 0 is friend 60 and row 3 is friend 57. The
  // recipients are listed the other way round, hence "57,60".
  for (const int row : {0, 3}) TapAt(Reach(*Config::all_friends[row]).value());
  Invite();
  EXPECT_EQ(social.game_requests.back(), (GameRequest{"Play my game", "Play this game with me!", "57,60"}));

  // An empty answer leaves the open window and its selection alone. Opening the window again
  // selects everyone afresh.
  FetchInvitable(0);
  EXPECT_EQ(Invite(), "57,60");
  TapAndWait("close_inviter");
  OpenInvitations(*Config::map);
  Wait();
  EXPECT_EQ(Invite(), everyone);
}

// Rows that show stand wholly within the list and above the buttons' sill, at its start and scrolled to its end.
TEST_F(FriendsTest, TheInvitationListShowsOnlyWholeRowsAboveItsButtons) {
  FetchInvitable(30);
  for (const bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "upright" : "lying");
    if (upright) Turn();
    OpenInvitations(*Config::map);
    Wait();
    const WindowPattern& window = *Config::map->winds.Find(kInvitations);
    const ScrollList& list = *window.Find<ScrollList>("scroll_cont");
    // The clip rectangle is in the list's own coordinates and is converted to the stage, where the
    // bounds of the rows are measured.
    const Rect clip = list.ToStage().Enclose(*list.clip_rect);
    // If no sill image is found this stays 0, and the check of the rows' lower edges fails instead
    // of passing unnoticed.
    double sill_top = 0;
    window.ForEachDescendant([&sill_top](const DisplayObject& object) {
      const auto* image = dynamic_cast<const Image*>(&object);
      if (image && image->region() == Config::atlas["invite_sill"]) sill_top = image->StageBounds().y;
    });
    const auto expect_whole = [&](const char* where) {
      SCOPED_TRACE(where);
      int shown = 0;
      for (const Ref<FriendData>& row : Config::all_friends) {
        const Rect bounds = row->StageBounds();
        // Rows scrolled out of view are skipped. A row that shows even in part is held to the
        // checks below.
        if (bounds.Intersection(clip).IsEmpty()) continue;
        ++shown;
        constexpr double kHair = 1e-6;
        EXPECT_TRUE(bounds.y >= clip.y - kHair && bounds.Bottom() <= clip.Bottom() + kHair) << "row " << row->id;
        EXPECT_LE(bounds.Bottom(), sill_top + kHair) << "row " << row->id;
      }
      // Without a minimum, a list that showed nothing would pass.
      EXPECT_GE(shown, 8);
    };
    expect_whole("at the start");
    const Vec2 at = *Reach(*Config::all_friends[0]->Find<Image>("fr_select"));
    // Ten drags of 200 units start from the same spot, each with a wait for the list to settle.
    // The check that the last row shows confirms that this reached the end.
    for (int drag = 0; drag < 10; ++drag) Drag(at, at - Vec2{0, 200}), Wait();
    expect_whole("at the end");
    EXPECT_FALSE(Config::all_friends.back()->StageBounds().Intersection(clip).IsEmpty());
    TapAndWait("close_inviter");
  }
}

TEST_F(FriendsTest, ANewAnswerRefillsAnOpenInvitationWindowAlsoInALevel) {
  FetchInvitable(5);
  OpenLevel(1);
  OpenInvitations(*Config::lvl);
  Wait();
  // The window is still open when the shorter list arrives, so its rows have to be replaced where
  // they are.
  FetchInvitable(2);
  EXPECT_EQ(Invite(), "1,2");
}

using ShareTest = ServicesTest;

TEST_F(ShareTest, OnlyAFinishedGiftPostStartsTheGiftsCountdown) {
  OpenMap();
  social.share_outcome = DialogOutcome::kCancelled;
  Config::NewPost();
  Run(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("map RemoveBlock", "map post_fail"));

  social.share_outcome = DialogOutcome::kFinished;
  // A finished win post earns no gift: it removes the block but opens no window and saves no time.
  Config::WinPost();
  Run(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("map RemoveBlock"));
  EXPECT_EQ(Saved("post_time"), "");

  Config::NewPost();
  Run(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("map CreatePostTime", "map RemoveBlock", "map post_success"));
  EXPECT_EQ(Saved("post_time"), std::to_string(clock.now_ms));
  EXPECT_EQ(
      social.shares.back(),
      (SharePost{Config::Text("gift_post_title"), Config::Text("gift_post_capt"), Config::Text("gift_post_desc"),
                 "https://torvane.example/torvane/linkto-1.html", "http://server.test/Torvane/site/test_pic.jpg"}));
}

TEST_F(ShareTest, MilestonesHaveTheirOwnPictures) {
  Start();
  // Level 38 has a picture of its own, level 1 uses the one numbered 15, and level 40 falls back
  // to the general one.
  for (const auto& [level, picture] :
       {std::pair{38, "/site/win_posts/38.jpg"}, {1, "/site/win_posts/15.jpg"}, {40, "/site/win_post.jpg"}}) {
    Config::finished_lev = level;
    Config::WinPostAfter();
    EXPECT_THAT(social.shares.back().picture_url, EndsWith(picture));
    EXPECT_NE(social.shares.back().caption, "");
  }
}

}  // namespace
}  // namespace torvane
