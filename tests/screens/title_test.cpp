#include <set>

#include <gmock/gmock.h>

#include "screens/title/install_identity.h"
#include "shell/game.h"
#include "shell/progress.h"
#include "support/rig.h"

namespace torvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Title : public testing::Test, public Rig {
 protected:
  void ComeBackFromTheMap() {
    TapAndWait("START");
    TapAndWait("settings");
    TapAndWait("quit_btn");
  }
};

TEST(InstallIdentity, IdsUseTheAlphabetThatTheServerKnows) {
  Random random(7);
  std::set<char> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string id = GenerateId(random);
    ASSERT_EQ(id.size(), 24);
    seen.insert(id.begin(), id.end());
  }
  EXPECT_EQ(std::string(seen.begin(), seen.end()), "123456789abcdefghijklopqrstuvwxyz");
}

TEST(InstallIdentity, TheDeviceTypeIsTheDescriptionsTail) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"Linux 6.1 Pixel", "Pixel"},
                                                                  {"Linux 6.1 Pixel 7a", "Pixel 7a"},
                                                                  {"Linux x86", "Linux x86"},
                                                                  {"a b", "a b"},
                                                                  {"", ""}};
  for (const auto& [os, type] : cases) EXPECT_EQ(DeviceTypeOf(os), type);
}

TEST_F(Title, TheFirstStartIsAnInstallAndEveryLaterBuildALaunchOfTheSameDevice) {
  Start();
  const std::string id = Config::device_id;
  EXPECT_EQ(Saved("device_id"), '"' + id + '"');
  EXPECT_EQ(Saved("first_time"), "-1");
  EXPECT_THAT(http.Sent("PostDataWithSession.php").at(0).data,
              AllOf(HasSubstr(id), HasSubstr("Testphone"), HasSubstr("1.5.10"), HasSubstr("Install")));

  platform.random_seed += 1;
  platform.device.os = "Another phone";
  Restart();
  ComeBackFromTheMap();
  EXPECT_EQ(Config::device_id, id);
  EXPECT_EQ(Config::device_type, "Testphone");
  const auto action = [](const char* name) {
    return AllOf(Field(&Pocket::action, name), Field(&Pocket::level, "no_level"));
  };
  EXPECT_THAT(Config::pockets, ElementsAre(action("Launch"), action("Launch"), action("Install")));
}

TEST(TitleResync, RunsOnlyAtTheFirstBuildOfALoggedInAndroidSave) {
  struct Case {
    TargetPlatform target;
    bool logged_in;
    const char* marker;
    bool resyncs;
  };
  using enum TargetPlatform;
  for (const Case& test : {Case{kAndroid, true, "0", true}, Case{kAndroid, true, "3", false},
                           Case{kAndroid, false, "0", false}, Case{kIos, true, "0", false}}) {
    Rig rig;
    rig.target = test.target;
    rig.PresetProgress(4);
    rig.Preset("bug_checked", test.marker);
    rig.Preset("coins", "77");
    rig.social.logged_in = test.logged_in;
    rig.Start();
    rig.Run(2);
    EXPECT_EQ(rig.CanTap("fb"), !test.logged_in);
    EXPECT_EQ(rig.CanTap("info_fb"), !test.logged_in);

    rig.social.logged_in = true;
    rig.Restart();
    rig.Run(2);
    EXPECT_EQ(std::ssize(rig.http.Sent("fbLogin.php")), test.resyncs ? 1 : 0);
    EXPECT_EQ(ProgressOf(0, 4).open, !test.resyncs);
    EXPECT_EQ(Config::coins, 77);
  }
}

TEST(TitleMusic, StartsOnceOnEitherPlatformAndLetsTheMapsTuneGoOn) {
  for (const TargetPlatform target : {TargetPlatform::kAndroid, TargetPlatform::kIos}) {
    Rig rig;
    rig.target = target;
    rig.Start();
    EXPECT_THAT(rig.audio.played, ElementsAre("title_fon"));
    rig.TapAndWait("START");
    rig.TapAndWait("settings");
    rig.audio.played.clear();
    rig.TapAndWait("quit_btn");
    EXPECT_THAT(rig.audio.played, Not(Contains("title_fon")));
    EXPECT_FALSE(Config::from_title);

    rig.Preset("music", "-1");
    rig.Preset("sound", "-1");
    rig.audio.played.clear();
    rig.Restart();
    rig.Tap("START");
    EXPECT_THAT(rig.audio.played, IsEmpty());
  }
}

TEST_F(Title, StartActsOnceAndNotUnderAWindow) {
  Start();
  const Vec2 start = *Reach("START");
  TapAndWait("info_fb");
  TapAt(start);
  EXPECT_FALSE(Config::main->IsInTransition());
  TapAndWait("no");

  Press(start, 1);
  TapAt(start);
  Release(start, 1);
  Wait();
  EXPECT_EQ(std::ranges::count(audio.played, "start_game"), 1);
  EXPECT_TRUE(Config::map && !Config::menu);
}

TEST_F(Title, OnlyAWindowsLoginBlocksTheScreenAndSuccessHidesTheButtons) {
  Start();
  social.login_outcome = LoginEvent::kCancelled;
  Tap("fb");
  EXPECT_FALSE(Config::menu->IsBlocked());
  Wait();
  EXPECT_EQ(TopWindow(), "login_cancel");
  TapAndWait("no");

  social.login_outcome = LoginEvent::kLoggedIn;
  TapAndWait("info_fb");
  Tap("fb_connect_btn");
  EXPECT_TRUE(Config::menu->IsBlocked());
  Wait();
  EXPECT_THAT(Windows(), ElementsAre("login_success"));
  TapAndWait("no");
  EXPECT_FALSE(CanTap("fb") || CanTap("info_fb"));

  Config::LogoutFb();
  Wait();
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_TRUE(CanTap("START"));
}

TEST_F(Title, ALoginEventOfAKindThatItDoesNotKnowOpensNothing) {
  Start();
  social.login_outcome = static_cast<LoginEvent>(4);
  TapAndWait("info_fb");
  Tap("fb_connect_btn");
  EXPECT_TRUE(Config::menu->IsBlocked());
  Wait();
  EXPECT_FALSE(Config::menu->IsBlocked());
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_TRUE(CanTap("START") && CanTap("fb"));
}

TEST_F(Title, NoControlLeavesTheStageOrCoversAnother) {
  Start();
  for (const int width : {280, 295, 360, 480, 639, 640, 853, 1176, 1500}) {
    SCOPED_TRACE(width);
    Resize(width * 2, kStageHeight * 2);
    std::vector<Rect> taken;
    for (const char* name : {"START", "fb", "POSTGIFT"}) {
      const Rect bounds = stage().Find(name)->StageBounds();
      EXPECT_TRUE(bounds.x >= 0 && bounds.Right() <= width) << name;
      for (const Rect& other : taken) EXPECT_TRUE(bounds.Intersection(other).IsEmpty()) << name;
      taken.push_back(bounds);
    }
    TapAndWait("info_fb");
    const Rect window = Config::menu->winds.all().back()->StageBounds();
    EXPECT_LE(window.width, width + 0.01) << "the window is fitted to the stage";
    EXPECT_NEAR(window.Center().x, width / 2.0, 3);
    TapAndWait("no");
  }
}

}  // namespace
}  // namespace torvane
