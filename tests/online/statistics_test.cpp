/*
 * Follows recorded actions from the queue to the server and back out of the queue. CreatePocket()
 * puts a record at the front, checkInternetConnection() posts the whole queue with the oldest
 * first, and a successful answer removes the records which that post carried. Several posts can be
 * pending at once, so the tests answer them out of order, with failures and across a restart.
 */
#include "online/services_fixture.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kUpload = "/Production/Torvane/PostDataWithSession.php";

class StatisticsTest : public ServicesTest {
 protected:
  // The title has to open first, because it sets the device and version values that the uploads
  // carry.
  StatisticsTest() { Start(); }

  static void Record(const std::string& action) {
    Config::CreatePocket("1", action);
    Config::checkInternetConnection();
  }

  static std::vector<std::string> Queued() {
    std::vector<std::string> actions;
    for (const Pocket& pocket : Config::pockets) actions.push_back(pocket.action);
    return actions;
  }
};

TEST_F(StatisticsTest, UploadsTheQueueOldestFirstWithEveryValueAString) {
  Config::CreatePocket("12", "winLevel", "a \"b\" & я");
  // A record without a level is sent with the string "null".
  Config::CreatePocket(std::nullopt, "rateGame", "5");
  Config::checkInternetConnection();

  const FakeHttp::Request request = http.Sent().at(0);
  EXPECT_EQ(request.url, std::string(kServer) + kUpload);
  EXPECT_EQ(request.data,
            R"({"User":"install7","Version":"ANDROID","Test":"0","ResVer":"1.5.10","Device":"Testphone","Session":"1",)"
            R"("TMXVer":"en","BalVer":"1","Messages":[)"
            R"({"Level":"12","Time":"2024-3-6 9:14:7","Action":"winLevel","Loc":"a \"b\" & я"},)"
            R"({"Level":"null","Time":"2024-3-6 9:14:7","Action":"rateGame","Loc":"5"}]})");
}

TEST_F(StatisticsTest, AnAnswerRemovesOnlyWhatItsOwnUploadCarried) {
  for (const char* action : {"a", "b", "c"}) Record(action);
  // The three uploads carried a, then a and b, then a, b and c. Skipping one answers the second,
  // which removes a and b and leaves c.
  http.Reply(kUpload, "", /*skip=*/1);
  EXPECT_THAT(Queued(), ElementsAre("c"));
  Record("d");
  http.Reply(kUpload, "");            // The late answer to the upload of "a".
  http.Reply(kUpload, std::nullopt);  // That of "c" fails, and that of "d" never comes.
  EXPECT_THAT(Queued(), ElementsAre("d", "c"));

  Restart();
  EXPECT_THAT(Queued(), ElementsAre("d", "c"));
  Record("e");
  // Any body counts as success, even one that is not JSON.
  http.Reply(kUpload, "<b>anything</b>");
  EXPECT_EQ(Saved("pockets"), "[]");
}

TEST_F(StatisticsTest, AFullQueueAndADebugBuildRecordNothingButStillUpload) {
  // These 299 and "last" fill the queue to its limit of 300. "dropped" finds no room, but its call
  // still uploads, which makes two posts.
  for (int i = 0; i < 299; ++i) Config::CreatePocket();
  Record("last");
  Record("dropped");
  EXPECT_EQ(Queued().size(), 300U);
  EXPECT_EQ(Queued().front(), "last");
  EXPECT_EQ(http.Sent().size(), 2U);

  // Makes room again, so that only the debug setting can be what keeps the next action out.
  Config::pockets.resize(1);
  Config::debug = 1;
  Record("unrecorded");
  EXPECT_THAT(Queued(), ElementsAre("last"));
  EXPECT_THAT(http.Sent().back().data, HasSubstr(R"("Test":"1")"));
}

}  // namespace
}  // namespace torvane
