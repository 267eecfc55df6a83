/*
 * Checks what the platform services let through and what they send, with fakes in place of the
 * network, the browser and the log. A request to FakeHttp stays open until Reply answers the one
 * whose address holds the given text, so a test decides when an answer comes and can feed in
 * broken ones. SocialClientTest shares one set of stores and one HTTP fake among clients, which
 * lets a second client play the next run of the game.
 */
#include <gmock/gmock.h>

#include "engine/texture.h"
#include "platform/social/social_client.h"
#include "support/fake_platform.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

using testing::ElementsAre;

TEST(Browser, OpensOnlyWebAddresses) {
  FakeBrowser browser;
  // Passing takes http or https in either case, a host, and no space or line break. The first
  // address must arrive whole, with its `&`, `$` and `;` untouched.
  for (const char* url :
       {"https://store.example/?id=a&b=$(c);d", "HTTP://store.example", "file:///etc/passwd", "javascript:alert(1)",
        "--help", "/bin/sh", "https://", "https://a.example/ --flag", "https://a.example/\nb", ""}) {
    browser.Open(url);
  }
  EXPECT_THAT(browser.opened, ElementsAre("https://store.example/?id=a&b=$(c);d", "HTTP://store.example"));
}

TEST(Attribution, NeverLogsItsKey) {
  FakePlatform device;
  device.attribution.SetDeveloperKey("Secret0000000000000000", "42");
  device.attribution.TrackLaunch();
  // The count of two matters, since Each would also hold for an empty log. Looking for the start
  // of the key catches a shortened key as well.
  EXPECT_THAT(device.log.lines,
              testing::AllOf(testing::SizeIs(2), testing::Each(testing::Not(testing::HasSubstr("Secret")))));
}

TEST(PictureLoader, DeliversOnlySoundPicturesOfASaneSize) {
  OffscreenRenderer renderer;
  FakePlatform device(&renderer.graphics());
  // Two rows of four bytes a pixel make width * 8 bytes: 400 for a width of 50.
  const auto png = [](int width) {
    return Screenshot{width, 2, std::vector<std::uint8_t>(width * 8U, 200)}.EncodePng();
  };
  const Lifetime owner;
  std::vector<int> widths;
  // Only the first answer is a whole picture within the limit. The others are one pixel too wide,
  // cut off after 40 bytes, not a picture, empty, and no answer at all.
  for (const Http::Answer& answer : std::vector<Http::Answer>{png(50), png(Graphics::kMaxDownloadedSide + 1),
                                                              png(60).substr(0, 40), "<html>", "", std::nullopt}) {
    // The callback uses the texture unchecked: a failed load must not call it, not even with null.
    device.pictures.Load("http://a.test/p.png", owner,
                         [&](const auto& texture) { widths.push_back(texture->width()); });
    device.http.Reply("p.png", answer);
  }
  EXPECT_THAT(widths, ElementsAre(50));
}

class SocialClientTest : public testing::Test {
 protected:
  SocialClientTest() {
    social_.Initialize("77");
    social_.SetLoginListener(owner_, [this](LoginEvent event) { events_.push_back(event); });
  }

  // Sends the request and answers it at once. The default answer logs in user 5, whose id then
  // appears in later requests.
  void LogIn(const Http::Answer& answer = R"({"status":"finished","user":{"id":"5"}})") {
    social_.LogIn("public_profile");
    http_.Reply("/login", answer);
  }

  // The order matters: http_ is built on dispatcher_, and social_ on the three members above it.
  Dispatcher dispatcher_;
  FakeHttp http_{dispatcher_};
  FakeStores stores_;
  SocialClient social_{"http://social.test", http_, stores_, dispatcher_};
  Lifetime owner_;
  std::vector<LoginEvent> events_;
};

TEST_F(SocialClientTest, ALoginAndAShareAlwaysReportAnEnd) {
  for (const Http::Answer& answer :
       std::vector<Http::Answer>{std::nullopt, "", "[]", R"({"status":)", R"({"status":7})"}) {
    LogIn(answer);
    // Fresh in each round, so that an outcome from the round before cannot hide a share that never
    // reported.
    std::optional<DialogOutcome> outcome;
    social_.Share({}, owner_, [&](DialogOutcome reported) { outcome = reported; });
    http_.Reply("/share", answer);
    EXPECT_EQ(outcome, DialogOutcome::kFailed);
  }
  // A finished status without a user id is still a failure, the sixth after the five in the loop.
  LogIn(R"({"status":"finished","user":{}})");
  EXPECT_EQ(events_, std::vector(6, LoginEvent::kFailed));
  LogIn(R"({"status":"cancelled"})");
  EXPECT_EQ(events_.back(), LoginEvent::kCancelled);
  EXPECT_FALSE(social_.IsLoggedIn());
}

TEST_F(SocialClientTest, SpeaksInPlainFormsAndQueries) {
  LogIn();
  const auto ignore = [](const auto&) {};
  social_.RequestOwnProfile(owner_, ignore);
  social_.RequestFriends("picture,name,id,scores", owner_, ignore);
  social_.RequestGraph("me/invitable_friends", "picture,name,id", owner_, ignore);
  // The values hold characters with a meaning of their own in a form: a bare `&` would start a new
  // field and a bare `+` would be read as a space.
  social_.Share({"Ура & co", "a+b", "100%", "https://site.test/torvane/linkto-1.html", "http://s.test/p.jpg"}, owner_,
                [](DialogOutcome) {});
  social_.SendGameRequest({"Play my game", "Play this game with me!", "7,8"});

  std::vector<std::string> sent;
  // The graph requests have no body, so their expected lines end in the space added here.
  for (const FakeHttp::Request& request : http_.Sent()) sent.push_back(request.url + " " + request.body);
  EXPECT_THAT(
      sent,
      ElementsAre("http://social.test/login app=77&permissions=public_profile",
                  "http://social.test/graph/me?user=5&fields=picture%2Cname%2Cid ",
                  "http://social.test/graph/me/friends?user=5&fields=picture%2Cname%2Cid%2Cscores ",
                  "http://social.test/graph/me/invitable_friends?user=5&fields=picture%2Cname%2Cid ",
                  "http://social.test/share user=5&title=%D0%A3%D1%80%D0%B0%20%26%20co&caption=a%2Bb&description=100%25"
                  "&link=https%3A%2F%2Fsite.test%2Ftorvane%2Flinkto-1.html&picture=http%3A%2F%2Fs.test%2Fp.jpg",
                  "http://social.test/invite user=5&title=Play%20my%20game&message=Play%20this%20game%20with%20me%21"
                  "&to=7%2C8"));
}

TEST_F(SocialClientTest, ProfilesAreTakenOnlyWhenTheyHaveAnId) {
  LogIn();
  std::vector<std::string> met;
  // An empty field still leaves its spaces: a friend with id 8, no name and picture u becomes "8
  // u".
  const auto meet = [&met](const std::vector<SocialProfile>& people) {
    for (const SocialProfile& person : people) met.push_back(person.id + " " + person.name + " " + person.picture_url);
  };
  // Well formed and with an id, but over 2 MiB long: it is refused for its size alone.
  const std::string huge = R"({"id":"1","x":")" + std::string(2 << 20, 'x') + R"("})";
  // Each answer serves both requests: the own profile is read from the top level, the friends from
  // "data". In the last one the number 9 is accepted as an id and 7 as a name, while a list in
  // place of the picture address counts as none.
  for (const Http::Answer& answer : std::vector<Http::Answer>{
           std::nullopt, "", "null", "[]", "{}", R"({"id":)", R"({"id":[],"data":{}})", R"({"id":true,"data":"x"})",
           R"({"id":"","data":[1,null,{"id":{}},{"name":"x"}]})", huge,
           R"({"id":9,"name":7,"picture":{"data":{"url":[]}},"data":[{"id":"8","picture":{"data":{"url":"u"}}}]})"}) {
    social_.RequestOwnProfile(owner_, meet);
    // The two texts tell the requests apart: the own profile asks for picture, name and id, the
    // friends here for the id alone.
    http_.Reply("name%2Cid", answer);
    social_.RequestFriends("id", owner_, meet);
    http_.Reply("fields=id", answer);
  }
  EXPECT_THAT(met, ElementsAre("9 7 ", "8  u"));
}

TEST_F(SocialClientTest, ALoginLastsAcrossRunsUntilTheLogOut) {
  // A new client on the same stores finds the login that the first one saved. With an empty
  // address it counts as logged out, whatever is saved.
  const auto logged_in_at_next_start = [this](const char* url) {
    SocialClient next(url, http_, stores_, dispatcher_);
    next.Initialize("77");
    return next.IsLoggedIn();
  };
  LogIn();
  EXPECT_TRUE(logged_in_at_next_start("http://social.test"));
  EXPECT_FALSE(logged_in_at_next_start(""));

  // Left open on purpose: the answer comes after the log-out and must not reach this callback.
  social_.RequestFriends("id", owner_, [](const auto&) { ADD_FAILURE() << "answered after the log-out"; });
  social_.LogOut();
  // LogOut does not report from inside the call; kLoggedOut arrives later.
  EXPECT_THAT(events_, ElementsAre(LoginEvent::kLoggedIn));
  social_.Poll();
  http_.Reply("fields=id", R"({"data":[]})");
  EXPECT_THAT(events_, ElementsAre(LoginEvent::kLoggedIn, LoginEvent::kLoggedOut));
  EXPECT_FALSE(logged_in_at_next_start("http://social.test"));
}

}  // namespace
}  // namespace torvane
