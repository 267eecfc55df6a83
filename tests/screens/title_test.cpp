#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

#include <gmock/gmock.h>

#include "engine/container.h"
#include "engine/image.h"
#include "platform/gles/picture.h"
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

// The image on the stage that shows that region of an atlas.
const Image* ImageOf(const DisplayObject& object, const Region& region) {
  if (const auto* image = dynamic_cast<const Image*>(&object); image && image->region().texels == region.texels) {
    return image;
  }
  if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (const auto& child : container->Children()) {
      if (const Image* found = ImageOf(*child, region)) return found;
    }
  }
  return nullptr;
}

// Which texels of a picture of the title atlas are drawn, and what they cover where the picture stands on the stage.
class DrawnTexels {
 public:
  DrawnTexels(const Stage& stage, const Region& region)
      : bounds_(ImageOf(stage, region)->StageBounds()),
        texels_(region.texels),
        sheet_(LoadPicture(TORVANE_ASSETS_DIR "/title_atlas.png").front()) {}

  // Whether a texel that is more than faintly drawn lies under that rectangle of the stage.
  bool Cover(const Rect& on_stage) const {
    constexpr int kFaint = 64;
    return Any(on_stage, [](const std::uint8_t* texel) { return texel[3] > kFaint; });
  }

  // Whether an outline lies under it: a dark, solidly drawn texel, which bare sand never is.
  bool Outline(const Rect& on_stage) const {
    constexpr int kSolid = 200;
    constexpr int kDark = 128;
    return Any(on_stage, [](const std::uint8_t* texel) {
      return texel[3] > kSolid && std::max({texel[0], texel[1], texel[2]}) < kDark;
    });
  }

  // That rectangle of the stage cut to columns of the picture, given as parts of its width.
  Rect Columns(double from, double to) const {
    return {bounds_.x + from * bounds_.width, 0, (to - from) * bounds_.width, kStageHeight};
  }

 private:
  template <typename Predicate>
  bool Any(const Rect& on_stage, Predicate holds) const {
    const Rect under = on_stage.Intersection(bounds_);
    if (under.IsEmpty()) return false;
    const auto column = [&](double x) { return static_cast<int>(texels_.x + (x - bounds_.x) * Density().x); };
    const auto row = [&](double y) { return static_cast<int>(texels_.y + (y - bounds_.y) * Density().y); };
    for (int y = row(under.y); y < row(under.Bottom()); ++y) {
      for (int x = column(under.x); x < column(under.Right()); ++x) {
        if (holds(&sheet_.pixels[4 * (static_cast<std::size_t>(y) * sheet_.size.width + x)])) return true;
      }
    }
    return false;
  }

  Vec2 Density() const { return {texels_.width / bounds_.width, texels_.height / bounds_.height}; }

  Rect bounds_;
  Rect texels_;
  Mipmap sheet_;
};

// From the narrowest phone (9:21) to an almost square screen upright, and lying.
constexpr std::array kStageWidths = {274, 280, 288, 295, 320, 360, 400, 440,  480,
                                     512, 550, 588, 610, 630, 639, 853, 1176, 1386};

// Lays the title out at each of those widths and hands the check the title's atlas and its picture as drawn there.
template <typename Check>
void OnEveryShape(Rig& rig, Check check) {
  rig.Start();
  const Atlas atlas = Config::CreateAtlas("title_atlas", "title_atlas.png");
  for (const int width : kStageWidths) {
    SCOPED_TRACE(width);
    rig.Resize(width * 2, kStageHeight * 2);
    check(width, atlas, DrawnTexels(rig.stage(), atlas["back_4"]));
  }
}

// The picture grows with an upright stage's width while the logo and START keep to the top, so its sky must stay
// empty wherever they come on any shape. The logo itself is cut by neither edge.
TEST_F(Title, TheLogoStaysWholeAndThePictureLeavesItAndStartClearOnEveryShape) {
  OnEveryShape(*this, [this](int width, const Atlas& atlas, const DrawnTexels& picture) {
    const DrawnTexels logo(stage(), atlas["back_5"]);
    EXPECT_FALSE(picture.Cover(stage().Find("START")->StageBounds())) << "START";
    EXPECT_FALSE(picture.Cover(ImageOf(stage(), atlas["back_5"])->StageBounds())) << "the logo";
    constexpr double kFar = 1000;
    EXPECT_FALSE(logo.Cover({-kFar, 0, kFar, kStageHeight})) << "the logo runs past the left edge";
    EXPECT_FALSE(logo.Cover({double(width), 0, kFar, kStageHeight})) << "the logo runs past the right edge";
  });
}

// The friends stand on the sand that the buttons lie on, so it is their outlines that must stay clear of them. Their
// feet come lowest: here are the picture's columns, as parts of its width, of the rabbit's right foot and of the cat's
// hind paw (the rabbit's left foot stands behind an outlined gem).
TEST_F(Title, TheFriendsFeetStayClearOfTheButtonsOnEveryShape) {
  struct Foot {
    const char* name;
    double from;
    double to;
  };
  constexpr std::array kFeet = {Foot{"the rabbit's foot", 0.114, 0.196}, Foot{"the cat's paw", 0.617, 0.674}};
  OnEveryShape(*this, [this, &kFeet](int, const Atlas&, const DrawnTexels& picture) {
    for (const char* button : {"fb", "info_fb", "POSTGIFT"}) {
      for (const Foot& foot : kFeet) {
        const Rect under = stage().Find(button)->StageBounds().Intersection(picture.Columns(foot.from, foot.to));
        EXPECT_FALSE(picture.Outline(under)) << foot.name << " on " << button;
      }
    }
  });
}

}  // namespace
}  // namespace torvane
