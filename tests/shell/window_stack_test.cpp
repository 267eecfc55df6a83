/*
 * Checks windows, notices and scroll lists on a started game. Open puts a window on a screen's
 * stack and runs a callback that fills it. Closing fades it for 30 frames, after which it leaves
 * the stage; after_disposal then runs for that window, and on_empty when the stack has none left.
 * Notices wait in notifs until CheckNotifs opens them, the last one in the queue first.
 */
#include <gmock/gmock.h>

#include "shell/scroll_list.h"
#include "support/rig.h"

namespace torvane {
namespace {

// The title stands in for any screen with windows.
class Windows : public testing::Test {
 protected:
  Windows() { rig.Start(); }

  // Looked up on each call and good only while the title is up, since Config::menu is null once it
  // has gone. A test that moves on takes the new screen's stack.
  static WindowStack& winds() { return Config::menu->winds; }

  // A window whose one button counts its taps and closes it.
  WindowPattern& OpenShop() {
    const auto buy = [this](DisplayObject& button) {
      ++purchases;
      // The button is enough to name its window; FadeWindow also accepts the window itself.
      winds().FadeWindow(button);
    };
    Config::menu->controls.Add({{"buy", buy}});
    return winds().Open("shop", [](WindowPattern& window) { window.AddPriceButton("buy", 9, {}); });
  }

  Rig rig;
  int purchases = 0;
};

TEST_F(Windows, AreFittedToANarrowStageOnOpeningAndOnResize) {
  rig.Resize(360, 640);
  WindowPattern& window = OpenShop();
  window.vert_offset = -40;
  rig.Wait();
  EXPECT_NEAR(window.Width(), 360, 1e-9);

  rig.Resize(1500, 640);
  // With room to spare the scale goes back to 0.9, and x is 1500 / 2 = 750.
  EXPECT_EQ(window.scale_x, 0.9);
  EXPECT_EQ(window.x, 750);
  EXPECT_DOUBLE_EQ(rig.stage().HitTest({1499, 5})->Width(), 1500) << "the dim layer";

  rig.Resize(280, 640);
  EXPECT_NEAR(window.Width(), 280, 1e-9);
  EXPECT_EQ(window.y, 320) << "the title keeps its windows on the centre line";
}

TEST_F(Windows, MoveByTheirOffsetInPortraitOnTheOtherScreens) {
  rig.OpenMap();
  WindowPattern& window = Config::map->winds.Open("plain", [](WindowPattern& opened) { opened.vert_offset = -40; });
  rig.Wait();
  EXPECT_EQ(window.y, 320);
  rig.Resize(360, 640);
  // Upright the offset counts, 320 - 40 = 280, while on the wide stage above it was left out.
  EXPECT_EQ(window.y, 280);
}

TEST_F(Windows, GoWithAllTheyHoldEvenIfTheDeviceTurnsWhileTheyFade) {
  const Stage::Census before = rig.stage().TakeCensus();
  int emptied = 0;
  winds().hooks.on_empty = [&emptied] { ++emptied; };
  OpenShop();
  OpenShop();
  rig.Wait();
  winds().CloseWindsSlow();
  rig.Run(10);
  // Turning in the middle of the fade must not start it over: after 10 + 19 = 29 frames the
  // windows still stand, and the 30th removes both.
  rig.Turn();
  rig.Run(19);
  EXPECT_FALSE(winds().IsEmpty());
  rig.Run(1);
  EXPECT_EQ(rig.stage().TakeCensus(), before);
  // Two windows went, but the stack became empty only once.
  EXPECT_EQ(emptied, 1);
}

TEST_F(Windows, RunTheScreensHookOnceForEachWindowDisposedOf) {
  rig.Resize(360, 640);  // Upright a closing window can be disposed of by another's close.
  int disposals = 0;
  winds().hooks.after_disposal = [&disposals] { ++disposals; };
  OpenShop();
  OpenShop();
  rig.Wait();
  winds().FadeWindow(*winds().all().front());
  rig.Run(10);
  // The first window is still fading when the second begins to, so their closes overlap. A window
  // disposed of twice would bring the count to 3.
  winds().FadeWindow(*winds().all().back());
  rig.Wait();
  EXPECT_TRUE(winds().IsEmpty());
  EXPECT_EQ(disposals, 2);
}

TEST_F(Windows, TwoFingersOnOneButtonBuyOnce) {
  OpenShop();
  rig.Wait();
  const Vec2 button = rig.Reach("buy").value();
  // Both fingers are down before either lifts. The first release buys and starts the close, so the
  // second must not buy again.
  for (const int finger : {0, 1}) rig.Press(button, finger);
  for (const int finger : {0, 1}) rig.Release(button, finger);
  EXPECT_EQ(purchases, 1);
}

TEST_F(Windows, HideTheControlsBehindThem) {
  OpenShop();
  winds().Open("plain", [](WindowPattern&) {});
  rig.Wait();
  // The shop is still open beneath, but its button must not answer through the window above it.
  EXPECT_FALSE(rig.CanTap("buy"));
}

TEST_F(Windows, ShowOnlyTheNewestNotice) {
  winds().notifs = {{.mes = "older"}, {.mes = "newer"}};
  winds().CheckNotifs();
  EXPECT_THAT(rig.Windows(), testing::ElementsAre("notify_me"));
  EXPECT_TRUE(rig.Shows("newer"));
}

// What a notice window shows, as the tests read it.
struct NoticeSight {
  bool endless = false;
  std::string count;
  std::string ok;
  double message_width = 0;
};

NoticeSight Read(const WindowPattern& window, std::string_view message) {
  NoticeSight sight;
  window.ForEachDescendant([&](const DisplayObject& object) {
    const auto* picture = dynamic_cast<const Image*>(&object);
    if (picture && picture->region() == Config::atlas["endless"]) sight.endless = true;
    // The prefix matches both close_notify and close_notify_base, and the full name is kept to
    // tell them apart.
    if (object.name.starts_with("close_notify")) sight.ok = object.name;
    const auto* field = dynamic_cast<const TextField*>(&object);
    // A button's label is no count, so fields that sit on a button are passed over.
    if (!field || field->Parent() == nullptr || dynamic_cast<const Button*>(field->Parent())) return;
    if (field->text() == message) {
      sight.message_width = field->Width();
    } else if (!field->text().empty()) {
      // Any other text that is not empty passes for the count, so an unexpected extra text shows
      // up as a wrong count.
      sight.count = field->text();
    }
  });
  return sight;
}

TEST(Notices, FollowEachScreensOptions) {
  struct Case {
    const char* screen;
    std::vector<std::string_view> steps;
    bool stacks;  // Shows every queued notice at once.
    std::string_view ok;
    double message_width;
    bool endless_by_name;   // For a notice "UNLIMITED HEARTS".
    bool endless_by_count;  // For a count of 999.
  };
  for (const Case& test : {
           Case{"title", {}, false, "close_notify_base", 450, true, false},
           Case{"map", {"destroy_menu"}, false, "close_notify_base", 300, true, true},
           Case{"level", {"destroy_menu", "from_map_to_level"}, false, "close_notify", 300, false, false},
           Case{"spin", {"destroy_menu", "from_map_to_spin"}, true, "close_notify", 300, true, false},
           Case{"bank", {"destroy_menu", "from_map_to_bank"}, true, "close_notify", 300, true, false},
       }) {
    SCOPED_TRACE(test.screen);
    Rig rig;
    rig.Start();
    Config::cur_lev = 1;
    for (const std::string_view step : test.steps) rig.Go(step);
    WindowStack& winds = Config::main->FrontScreen().winds;
    // The level opens a start window of its own, which would upset the window counts below.
    winds.Clear();
    winds.notifs = {{.mes = "older", .pics = {"coin_icon"}, .cnts = {999}},
                    {.mes = "newer", .name = "UNLIMITED HEARTS", .pics = {"heart"}, .cnts = {5}}};
    winds.CheckNotifs();
    ASSERT_EQ(winds.all().size(), test.stacks ? 2U : 1U);
    // Where one notice opens at a time, a second call brings the older one, even with the newer
    // still open.
    if (!test.stacks) winds.CheckNotifs();
    ASSERT_EQ(winds.all().size(), 2U);

    // The newer notice is opened first on every screen, so it stands at the front of the stack and
    // the older one at the back.
    const NoticeSight newer = Read(*winds.all().front(), "newer");
    EXPECT_EQ(newer.endless, test.endless_by_name);
    // The endless picture takes the place of the number, so the two never show together.
    EXPECT_EQ(newer.count, test.endless_by_name ? "" : "5");
    EXPECT_EQ(newer.ok, test.ok);
    EXPECT_EQ(newer.message_width, test.message_width);
    const NoticeSight older = Read(*winds.all().back(), "older");
    EXPECT_EQ(older.endless, test.endless_by_count);
    EXPECT_EQ(older.count, test.endless_by_count ? "" : "999");
  }
}

TEST_F(Windows, ListsFollowTheFingerAndSpringBackIntoTheirClip) {
  struct Case {
    double content;
    double drag;
    double rest;
  };
  // The content may rest between the clip's length less its own and 0: 1000 long gives 300 - 1000
  // = -700 to 0, and 400 gives -100 to 0. At 200 it fits the clip and returns to 0. A drag of 15
  // is still within the slack and moves nothing.
  for (const Case& test :
       {Case{1000, -15, 0}, Case{1000, -200, -150}, Case{1000, 200, 0}, Case{400, -280, -100}, Case{200, -200, 0}}) {
    SCOPED_TRACE(testing::Message() << test.content << " long, dragged by " << test.drag);
    const auto list = Config::menu->Add<ScrollList>();
    list->MoveTo({0, 250});
    list->SetClip({0, 0, 100, 300}, ScrollList::Axis::kVertical, 300);
    list->scroll_body->AddPicture("dark", {.anchor = kTopLeft, .name = "row"})->SetSize({100, test.content});
    list->OnTouch(*list, [&list](const Touch& touch) { list->Follow(touch, ScrollList::Grip::kAfterSlack); });

    // The touch starts at 350, inside the clip's 250 to 550 and on the content even when that is
    // 200 long and ends at 450.
    rig.Drag({50, 350}, {50, 350 + test.drag});
    rig.Wait();
    EXPECT_NEAR(list->scroll_body->y, test.rest, 1e-3);
    list->RemoveFromParent();
  }
}

}  // namespace
}  // namespace torvane
