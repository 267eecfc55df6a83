/*
 * Feeds broken, senseless, oversized and late answers to the requests that the online code makes,
 * and checks that none changes a screen, a save or the game data. The constructor opens the map
 * with some progress and drops the requests this caused, so each later reply meets a request that
 * the test itself has made. TakeCalls tells which calls reached a screen, and the flushed store
 * tells what was saved.
 */
#include "online/friend_data.h"
#include "online/progress_recall.h"
#include "online/services_fixture.h"

namespace torvane {
namespace {

class BadAnswerTest : public ServicesTest {
 protected:
  BadAnswerTest() {
    PresetProgress(5);
    social.logged_in = true;
    OpenMap();
    // Opening the map has sent requests of its own. Left waiting, they would take the replies
    // meant for a test's requests.
    http.Abandon();
    Pause();
    Resume();
  }

  // Makes every request that reads its answer, and gives each the same one.
  void AnswerEverythingWith(const Http::Answer& answer) {
    Config::FindAdvert();
    http.Reply("data_version.xml", answer);
    Config::FindAdvert();
    // The second round gets a sound answer, because only that one names a newer version, a banner
    // and a page. Without it the three replies that follow would have no request to answer.
    http.Reply("data_version.xml", R"(<v><version num="2"/><advert_cont><advert title="http://ads.test/banner">)"
                                   R"(<page pic="http://ads.test/page"/></advert></advert_cont></v>)");
    http.Reply("main_data.xml", answer);
    http.Reply("/banner", answer);
    Config::PageLoad(advert_window);
    http.Reply("/page", answer);

    Config::GetFriendsServer({{.id = "7"}});
    http.Reply("friendsState.php", answer);
    Config::AskScore(1, {});
    http.Reply("levelState.php", answer);
    FbMemory();
    http.Reply("fbLogin.php", answer);
    FbMemory();
    // The recall asks for progress only after a sound login answer, so one is given here to get
    // the bad answer as far as receiveProgress.php.
    http.Reply("fbLogin.php", R"({"FBIDIsNew":false,"MaxLevel":0})");
    http.Reply("receiveProgress.php", answer);

    social.raw_graph_answer = answer.value_or("");
    Config::GetMe();
    Config::GetAllFriends();
    Run(1);
  }

  // Stands in for the window that a page's picture would be added to. It is shared by all the
  // answers, so a single picture let in would show in the checks from then on.
  Container advert_window;
};

TEST_F(BadAnswerTest, NoneReachesAScreenOrASave) {
  const auto saved = store().flushed;
  const auto locs = Config::locs;
  // Covers a failed request, wrong roots, texts cut short, wrong types under known keys, 200,000
  // open brackets and a filler of 2 << 20 = 2,097,152 bytes. The explicit length of 4 keeps the
  // zero byte, at which a plain literal would end.
  const Http::Answer answers[] = {
      std::nullopt,
      "",
      "null",
      "[1,2]",
      "{}",
      "<html><body>Bad Gateway</body></html>",
      "<data><version num=\"9\"/></data>",
      "<data><version num=\"9\"/><advert_cont>",
      std::string("\xFF\xFE\0\x80", 4),
      R"({"FBIDIsNew":"false","Progress":[{"Level":"9","Sco)",
      R"({"FBIDIsNew":["false"],"Progress":{"Level":9},"FriendsProgress":"1","FriendsScore":1,"data":{},"picture":7})",
      R"({"FBIDIsNew":null,"Progress":null,"data":[1,{"id":[]},{"name":"x"}],"picture":{"data":{"url":5}}})",
      "{\"Progress\":" + std::string(200'000, '['),
      R"({"FBIDIsNew":false,"MaxLevel":9,"Progress":[],"FriendsProgress":[],"x":")" + std::string(2 << 20, 'x') + "\"}",
  };
  for (const Http::Answer& answer : answers) {
    // Cut to 100 characters, so that a failure does not print megabytes.
    SCOPED_TRACE(answer.value_or("a failed request").substr(0, 100));
    AnswerEverythingWith(answer);
    // Writes out whatever is pending; without this a bad value still in memory would escape the
    // comparison.
    Config::my_so->Flush();
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    EXPECT_TRUE(store().flushed == saved);
    EXPECT_TRUE(Config::locs == locs && !Config::advert_title && Config::all_friends.empty());
    EXPECT_TRUE(advert_window.Children().empty());
  }
}

TEST_F(BadAnswerTest, NonsenseInsideAWellFormedAnswerIsLeftOut) {
  const ProgressTable progress = Config::map_save;
  // One list serves both answers. Its numbers are too large, negative, not finite or followed by
  // letters, and some entries are not objects at all.
  const std::string nonsense =
      R"([null,"x",[],{"Level":1e300,"Score":1},{"Level":-1,"Score":1},{"Level":9,"Score":"nan"},{"Level":9,"Score":1e99},)"
      R"({"Level":"9x","Score":5},{"Level":2,"Score":-5},{"maxLevel":"inf"}])";
  FbMemory();
  http.Reply("fbLogin.php", R"({"FBIDIsNew":false,"MaxLevel":-2147483647})");
  http.Reply("receiveProgress.php", "{\"Progress\":" + nonsense + "}");
  Config::GetFriendsServer({{.id = "7"}});
  http.Reply("friendsState.php", "{\"FriendsProgress\":" + nonsense + "}");

  EXPECT_TRUE(Config::map_save == progress);
  // Ten entries give ten zeros: a senseless entry counts as 0 and is not dropped, so the entries
  // after it keep their places.
  EXPECT_EQ(TakeCalls().back(), "map FriendsData [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]");
}

TEST_F(BadAnswerTest, EndlessTextsAreCutBetweenCharacters) {
  std::string endless;
  // Each letter takes two bytes in UTF-8, so the limits of 2000 and 200 bytes leave 1000 and 100
  // whole letters.
  for (int i = 0; i < 100'000; ++i) endless += "я";
  Config::FindAdvert();
  http.Reply("data_version.xml",
             "<v><advert_cont><advert><page text_ru=\"" + endless + "\"/></advert></advert_cont></v>");
  social.raw_graph_answer = R"({"data":[{"id":"7","name":")" + endless + "\"}]}";
  Config::GetAllFriends();
  Run(1);

  EXPECT_TRUE(Config::advert_xml->pages.at(0).text_ru == endless.substr(0, 2000));
  EXPECT_TRUE(Config::all_friends.at(0)->fr_name == endless.substr(0, 200));
}

TEST_F(BadAnswerTest, LateAnswersFindNoScreen) {
  Config::GetFriendsServer({{.id = "7"}});
  Config::AskScore(1, {});
  Config::FindAdvert();
  http.Reply("data_version.xml", R"(<v><advert_cont><advert title="http://ads.test/banner"/></advert_cont></v>)");
  // Holds back the social answers, so that these three requests are still open when the map is
  // left. They are let go only on the other screen.
  social.holding = true;
  Config::GetMe();
  Config::GetFriends();
  Config::NewPost();
  Go("from_map_to_spin");

  social.holding = false;
  // One body carries both keys, since the pattern matches the friends' request and the score
  // request alike.
  http.Serve(".php", R"({"FriendsProgress":[{"maxLevel":1}],"FriendsScore":[{"FBID":"7","Score":1}]})");
  http.Serve("/banner", Png(10, 10));
  Run(1);
  EXPECT_THAT(TakeCalls(), testing::IsEmpty());
  // The post did go through, so its time is saved although no screen is told.
  EXPECT_NE(Saved("post_time"), "");
  EXPECT_FALSE(Reach("advert"));
}

}  // namespace
}  // namespace torvane
