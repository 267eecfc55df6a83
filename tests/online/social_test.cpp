#include <cmath>

#include "online/friend_data.h"
#include "online/friend_name.h"
#include "online/invite_window.h"
#include "online/score_panel.h"
#include "online/services_fixture.h"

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
  social.holding = true;
  OpenMap();
  social.holding = false;
  Run(2);
  Config::loginFacebook();

  EXPECT_THAT(social.requests, ElementsAre("login public_profile,user_friends", "me picture", "profile"));
  EXPECT_THAT(TakeCalls(), ElementsAre("map connected", "map RemoveBlock", "map CreatePlayerAva"));
  EXPECT_EQ(Config::new_fb_icon, social.player->picture_url);
  EXPECT_EQ(Saved("fb_id"), "\"100\"");
  EXPECT_THAT(http.Sent("fbLogin.php"), IsEmpty());
}

TEST_F(LoginTest, EachOutcomeOpensItsWindowAndTheRecallWaitsForTheId) {
  Start();
  social.player.reset();
  for (const LoginEvent outcome : {LoginEvent::kCancelled, LoginEvent::kFailed, LoginEvent::kLoggedIn}) {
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
  Config::GetMyId();
  Run(1);
  EXPECT_EQ(http.Sent("fbLogin.php").size(), 1U);
}

TEST_F(LoginTest, ALogOutClearsFriendsAndPictureButScoresKeepTheSocialId) {
  OpenMap();
  Config::SendFbLevel(3, 900);
  LogIn();
  const Ref<Image> picture = Config::map->Add<Image>();
  Config::frs = {{.id = "1", .picture = picture}, {.id = "2"}};
  Config::ava_tex = Config::atlas["heart"];
  TakeCalls();
  Config::LogoutFb();
  Run(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("map disconnected", "map CleanLoginMap", "map RemoveBlock", "map logout"));
  EXPECT_TRUE(Config::frs.empty() && !picture->Parent() && !Config::ava_tex);

  Config::SendFbLevel(4, 50);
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
  FriendsTest() {
    social.logged_in = true;
    Preset("fb_id", "\"100\"");
    OpenMap();
  }

  // Makes friends "1" to `count` invitable, and fetches them.
  void FetchInvitable(int count) {
    social.invitable.emplace();
    for (int id = 1; id <= count; ++id) social.invitable->push_back({.id = std::to_string(id), .name = "Friend"});
    Config::GetAllFriends();
    Run(1);
  }

  std::string Invite() {
    Tap("send_invites");
    return social.game_requests.back().recipients;
  }
};

TEST_F(FriendsTest, ProgressIsAskedForAndAppliedByPosition) {
  Config::GetFriends();
  Run(1);
  EXPECT_THAT(social.requests,
              ElementsAre("me/friends picture,name,id,scores", "me/invitable_friends picture,name,id"));
  EXPECT_THAT(http.Sent("friendsState.php"), IsEmpty());

  social.friends = {{.id = "7"}};
  social.friends->push_back({.id = "8"});
  Config::GetFriends();
  Run(1);
  EXPECT_EQ(http.Sent("/Torvane/friendsState.php").at(0).data, R"({"Friends":[{"FBID":"7"},{"FBID":"8"}]})");
  http.Reply("friendsState.php", R"({"FriendsProgress":[{"FBID":"8","maxLevel":"12"},null,{"maxLevel":3.9}]})");
  EXPECT_EQ(TakeCalls().back(), "map FriendsData [12, 0, 3]");
}

TEST_F(FriendsTest, ALevelsScoresReachItsPanel) {
  Config::frs = {{.id = "7", .name = "Maya"}};
  Config::map->winds.Open("start_level", [](WindowPattern& window) { ScorePanel::AddTo(window, 12); });
  Config::AskScore(12, Config::frs);
  EXPECT_EQ(http.Sent("/Torvane/levelState.php").back().data,
            R"({"Level":"12","Friends":[{"FBID":"7"},{"FBID":"100"}]})");
  http.Reply("levelState.php",
             R"({"FriendsScore":[{"FBID":7,"Score":"4100"},{"Score":[]},{"FBID":"100","Score":380}]})");
  EXPECT_TRUE(Shows("Maya") && Shows("4100") && Shows("380"));
}

// The lists are drawn smallest on a phone held upright. Only a name too long for its box is cut.
TEST_F(ServicesTest, ALongNameIsCutRatherThanDrawnSmallerThanAnyOtherText) {
  constexpr std::string_view kLong = "Chiara Montgomery-Wells";
  UseDevice(kPhoneUpright);
  social.logged_in = true;
  Preset("fb_id", "\"100\"");
  social.invitable = {{.id = "1", .name = std::string(kLong)}, {.id = "2", .name = "Ada"}};
  OpenMap();
  Config::GetAllFriends();
  Run(1);
  const auto drawn = [](std::string_view start) {
    std::vector<std::pair<std::string, double>> found;
    Config::main->FrontScreen().ForEachDescendant([&](DisplayObject& object) {
      const auto* field = dynamic_cast<const TextField*>(&object);
      if (!field || !field->text().starts_with(start)) return;
      const Transform to_stage = field->ToStage();
      found.emplace_back(field->text(), field->Layout().size * std::hypot(to_stage.x_axis.x, to_stage.x_axis.y));
    });
    return found;
  };
  const auto expect_cut = [&](const char* list) {
    SCOPED_TRACE(list);
    const auto long_names = drawn("Ch");
    ASSERT_EQ(long_names.size(), 1U);
    const auto& [text, size] = long_names[0];
    EXPECT_TRUE(text.ends_with("...") && kLong.starts_with(text.substr(0, text.size() - 3))) << text;
    EXPECT_GE(size, kSmallestTextSize * 0.99);  // The window settles within a hair of the width that it was built at.
  };

  OpenInvitations(*Config::map);
  Wait();
  expect_cut("invitations");
  EXPECT_THAT(drawn("Ada"), ElementsAre(testing::Pair("Ada", testing::Ge(kSmallestTextSize))));
  TapAndWait("close_inviter");

  Config::frs = {{.id = "7", .name = std::string(kLong)}};
  Config::map->winds.Open("start_level", [](WindowPattern& window) { ScorePanel::AddTo(window, 12); });
  Config::AskScore(12, Config::frs);
  http.Reply("levelState.php", R"({"FriendsScore":[{"FBID":"7","Score":"4100"}]})");
  Wait();
  expect_cut("scores");
  Turn();
  expect_cut("scores, turned");
}

TEST_F(FriendsTest, OnlyRowsThatAreShownAndSelectedAreInvited) {
  FetchInvitable(60);
  OpenInvitations(*Config::map);
  Wait();
  EXPECT_EQ(Config::all_friends.at(3)->Position(), (Vec2{290, 90}));
  const std::string everyone = Invite();
  EXPECT_TRUE(everyone.starts_with("11,12,") && everyone.ends_with(",60")) << everyone;

  Tap("select_all_invites");
  EXPECT_EQ(Invite(), "");
  for (const int row : {0, 3}) TapAt(Reach(*Config::all_friends[row]).value());
  Invite();
  EXPECT_EQ(social.game_requests.back(), (GameRequest{"Play my game", "Play this game with me!", "57,60"}));

  FetchInvitable(0);
  EXPECT_EQ(Invite(), "57,60");
  TapAndWait("close_inviter");
  OpenInvitations(*Config::map);
  Wait();
  EXPECT_EQ(Invite(), everyone);
}

TEST_F(FriendsTest, ANewAnswerRefillsAnOpenInvitationWindowAlsoInALevel) {
  FetchInvitable(5);
  OpenLevel(1);
  OpenInvitations(*Config::lvl);
  Wait();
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
