/*
 * Runs a LocalServer and talks to it over real HTTP, with well-formed game messages as well as
 * requests it must refuse. The fixture keeps the database in a temporary folder, so a test can
 * restart the server on the same data or open the database itself to see what was stored. Further
 * tests cover the static site, a port already in use, and a SocialClient that logs in, lists
 * people and shares through the /social pages.
 */
#include "server/local_server.h"

#include <fstream>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/json_answer.h"
#include "platform/social/social_client.h"
#include "platform/sqlite/database.h"
#include "support/real_http.h"
#include "support/temp_folder.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kStatistics = "/Production/Torvane/PostDataWithSession.php";

class LocalServerTest : public testing::Test {
 protected:
  LocalServerTest() { Restart(); }

  // The old server is destroyed before the next one opens the same server.db, so whatever the new
  // one knows must have come from that file.
  void Restart(const std::string& site = TORVANE_SITE_DIR) {
    server_.reset();
    server_.emplace(ServerOptions{.db_file = folder_ / "server.db", .site_dir = site});
  }

  std::string Call(const std::string& name, const std::string& message) {
    return http_.Post(server_->url() + "/Torvane/" + name + ".php", {{"data", message}}).value_or("failed");
  }

  // Sends the path as it stands; curl would tidy it.
  httplib::Client RawClient() const {
    httplib::Client client(server_->url());
    client.set_url_encode(false);
    return client;
  }

  std::vector<Database::Row> Query(const char* sql) const { return Database(folder_ / "server.db").Run(sql); }

  TempFolder folder_;
  std::optional<LocalServer> server_;
  RealHttp http_;
};

// Each event brings a leading comma and substr(1) drops the first one, so events must be at least
// 1: with 0 the list is empty and substr throws. last_event has to bring its own comma, as ",7"
// does.
std::string StatisticsOf(int events, const std::string& last_event = "") {
  std::string list;
  for (int i = 0; i < events; ++i) list += R"(,{"Level":"1","Time":"2024-3-6 9:14:7","Action":"winLevel","Loc":"900"})";
  return R"({"User":"u","Version":"IOS","Test":"0","ResVer":"1","Device":"d","Session":"1","TMXVer":"en","BalVer":"1",)"
         R"("Messages":[)" +
         list.substr(1) + last_event + "]}";
}

// The lower second score must not replace the 500. The login then passes the phone's scores on to
// the FBID, which holds a quote and an SQL statement and must be stored as plain text for the
// later answers to match.
TEST_F(LocalServerTest, KeepsBestScoresAcrossRestartsAndCreditsThemAtLogin) {
  Call("postScore", R"({"User":"phone","Level":"1","Score":"500"})");
  Call("postScore", R"({"User":"phone","Level":"1","Score":"300"})");
  EXPECT_EQ(Call("fbLogin", R"({"UserID":"phone","FBID":"o'; DROP TABLE scores;--"})"),
            R"({"FBIDIsNew":true,"MaxLevel":1})");
  Call("postProgress",
       R"({"User":"o'; DROP TABLE scores;--","Progress":[{"Level":"3","Score":"0"},{"Level":"2","Score":"70"}]})");
  Restart();

  // The FBID is known by now, so it is not new to the second device. MaxLevel is 2, not 3, because
  // level 3 was posted with score 0; receiveProgress leaves that level out too.
  EXPECT_EQ(Call("fbLogin", R"({"UserID":"tablet","FBID":"o'; DROP TABLE scores;--"})"),
            R"({"FBIDIsNew":false,"MaxLevel":2})");
  EXPECT_EQ(Call("receiveProgress", R"({"User":"o'; DROP TABLE scores;--"})"),
            R"({"Progress":[{"Level":1,"Score":500},{"Level":2,"Score":70}]})");
  // An unknown friend is listed with maxLevel 0 here, while levelState below drops a friend
  // without a score.
  EXPECT_EQ(Call("friendsState", R"({"Friends":[{"FBID":"nobody"},{"FBID":"1002"}]})"),
            R"({"FriendsProgress":[{"FBID":"nobody","maxLevel":0},{"FBID":"1002","maxLevel":5}]})");
  EXPECT_EQ(Call("levelState", R"({"Level":"1","Friends":[{"FBID":"nobody"},{"FBID":"phone"}]})"),
            R"({"FriendsScore":[{"FBID":"phone","Score":500}]})");
}

TEST_F(LocalServerTest, TakesAFullQueueOfStatistics) {
  EXPECT_EQ(http_.Post(server_->url() + kStatistics, {{"data", StatisticsOf(300)}}), "{}");
  Restart();
  EXPECT_THAT(Query("SELECT COUNT(*), MAX(info) FROM statistics"), ElementsAre(ElementsAre("300", "900")));
}

TEST_F(LocalServerTest, AMalformedRequestGetsA400AndChangesNothing) {
  const auto data = [](const std::string& message) { return EncodeForm({{"data", message}}); };
  // Some messages begin well and fail late, such as the progress list whose second entry is bad or
  // the two good events followed by 7; they must be refused whole, with the good part unsaved. The
  // message for postScore_php is valid, so only its path can be the reason.
  const std::pair<const char*, std::string> cases[] = {
      {"/Torvane/postScore.php", ""},
      {"/Torvane/postScore.php", "other=%"},
      {"/Torvane/postScore.php", data(R"({"User":"u","Level":"1","Score":)")},
      {"/Torvane/postScore.php", data(R"({"User":"u","Level":1,"Score":5})")},
      {"/Torvane/postScore.php", data(R"({"User":"","Level":"1","Score":"5"})")},
      {"/Torvane/postScore.php", data(R"({"User":"u","Level":"0","Score":"5"})")},
      {"/Torvane/postScore.php", data(R"({"User":"u","Level":"1","Score":"99999999999"})")},
      {"/Torvane/postProgress.php", data(R"({"User":"u","Progress":[{"Level":"1","Score":"5"},{"Level":"x"}]})")},
      {"/Torvane/fbLogin.php", data(R"({"FBID":"u"})")},
      {"/Torvane/receiveProgress.php", data("[]")},
      {"/Torvane/friendsState.php", data(R"({"Friends":{}})")},
      {"/Torvane/levelState.php", data(std::string(100'000, '['))},
      {kStatistics, data(StatisticsOf(2, ",7"))},
      {kStatistics, data(StatisticsOf(1001))},
      {"/Torvane/postScore.php", data(R"({"Level":"1","Score":"5","User":")" + std::string(2000, 'u') + "\"}")},
      {"/Torvane/postScore_php", data(R"({"User":"u","Level":"1","Score":"5"})")},
      {"/social/share", "user=1000&title=only"},
      {"/social/invite", "user=stranger&title=a&message=b&to=1007"},
  };
  for (const auto& [path, body] : cases) {
    const httplib::Result result = RawClient().Post(path, body, "application/x-www-form-urlencoded");
    EXPECT_EQ(result ? result->status : 0, 400) << path << " " << body.substr(0, 100);
  }
  // In LIKE the underscore stands for exactly one character, so '100_' leaves out users such as
  // 1000 and 1002, who are there without any request. A row from any of the five tables makes the
  // result non-empty.
  EXPECT_TRUE(Query("SELECT 1 FROM scores WHERE user NOT LIKE '100_' UNION SELECT 1 FROM logins UNION SELECT 1 FROM"
                    " statistics UNION SELECT 1 FROM shares UNION SELECT 1 FROM invitations")
                  .empty());
}

TEST_F(LocalServerTest, NoPathLeavesTheSiteFolder) {
  std::filesystem::copy(TORVANE_SITE_DIR, folder_ / "site", std::filesystem::copy_options::recursive);
  std::ofstream(folder_ / "secret.xml") << "<secret/>";
  std::filesystem::create_symlink(folder_ / "secret.xml", folder_ / "site/link.xml");
  Restart(folder_ / "site");

  // This picture must be served, which shows that the copied site works and that the 404 answers
  // below mean something.
  EXPECT_EQ(RawClient().Get("/Torvane/site/win_posts/38.jpg")->get_header_value("Content-Type"), "image/jpeg");
  for (const std::string& path :
       std::vector<std::string>{"/../secret.xml", "/Torvane/%2e%2e/%2e%2e/secret.xml", "/" + (folder_ / "secret.xml"),
                                "/link.xml", "/Torvane", "/", "/social/people.json%00.png"}) {
    EXPECT_EQ(RawClient().Get(path)->status, 404) << path;
  }
}

TEST_F(LocalServerTest, NoRequestMultipliesAFile) {
  // Honouring three ranges that each cover the file from byte 0 would send it three times over.
  const httplib::Result result = RawClient().Get("/Torvane/site/win_post.jpg", {{"Range", "bytes=0-,0-,0-"}});
  EXPECT_EQ(result->status / 100, 4);
  EXPECT_EQ(result->body, "");
}

TEST_F(LocalServerTest, RefusesAPortThatIsTaken) {
  EXPECT_THAT(
      [&] {
        // The database file differs from the fixture's, so the port is what the two servers
        // compete for.
        LocalServer({server_->port(), folder_ / "other.db", TORVANE_SITE_DIR});
      },
      testing::ThrowsMessage<std::runtime_error>(HasSubstr("port")));
}

TEST_F(LocalServerTest, IsASocialNetworkToTheGamesClient) {
  FakeStores stores;
  SocialClient social(server_->url() + "/social", http_.client, stores, http_.dispatcher);
  social.Initialize("77");
  social.LogIn("public_profile,user_friends");
  http_.Settle();
  ASSERT_TRUE(social.IsLoggedIn());

  std::vector<SocialProfile> everyone;
  const auto meet = [&](const auto& people) { everyone.insert(everyone.end(), people.begin(), people.end()); };
  social.RequestOwnProfile(http_.lifetime, meet);
  social.RequestFriends("picture,name,id,scores", http_.lifetime, meet);
  social.RequestGraph("me/invitable_friends", "picture,name,id", http_.lifetime,
                      [&](const std::string& body) { meet(AsProfileList(ParseAnswer(body)).value()); });
  std::optional<DialogOutcome> outcome;
  // The title has Cyrillic letters and an ampersand, which would split a form field if it were
  // sent unescaped; the row in shares must hold it unchanged.
  social.Share({"Ура & co", "b", "c", "d", "e"}, http_.lifetime, [&](DialogOutcome ended) { outcome = ended; });
  social.SendGameRequest({"Play", "Now", "1007,1008"});
  http_.Settle();

  EXPECT_EQ(everyone.size(), 19U);
  for (const SocialProfile& person : everyone) {
    // A PNG file starts with byte 0x89 and the letters PNG. A failed download becomes an empty
    // string and so fails the check under the person's name.
    EXPECT_TRUE(http_.Get(person.picture_url).value_or("").starts_with("\x89PNG")) << person.name;
  }
  EXPECT_EQ(outcome, DialogOutcome::kFinished);
  EXPECT_THAT(Query("SELECT * FROM shares"), ElementsAre(ElementsAre("1000", "Ура & co", "b", "c", "d", "e")));
  EXPECT_THAT(Query("SELECT * FROM invitations"), ElementsAre(ElementsAre("1000", "Play", "Now", "1007,1008")));
}

}  // namespace
}  // namespace torvane
