/*
 * Drives the SDL desktop layer with hand-made events and with a real Desktop on an offscreen
 * display, and compares the calls that reach an application with an exact list. CallsFor feeds
 * SdlEvents directly, so touch numbering and activation need no window. DesktopTest picks SDL's
 * drivers through environment variables, which have to be set before SDL starts its video or
 * audio. They belong to the whole process, so the fixture sets its two again for each test.
 */
#include "platform/desktop/desktop.h"

#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_events.h"
#include "platform/social_network.h"
#include "support/fake_platform.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Step leaves no trace, and Draw runs on_draw, which throws std::bad_function_call while it is
// empty: set it before a test that draws.
struct RecordingApplication : Application {
  void Resize(int width, int height) override { calls.push_back(fmt::format("resize {}x{}", width, height)); }
  void Activate() override { calls.emplace_back("activate"); }
  void Deactivate() override { calls.emplace_back("deactivate"); }
  void Touch(int finger, TouchPhase phase, float x, float y) override {
    // Indexed by the value of TouchPhase, so the order here must follow that of the enumerators.
    constexpr const char* kPhases[] = {"began", "moved", "ended"};
    calls.push_back(fmt::format("{} {} {},{}", finger, kPhases[static_cast<int>(phase)], x, y));
  }
  void Step() override {}
  void Draw() override { on_draw(); }
  void Quit() override { calls.emplace_back("quit"); }

  std::vector<std::string> calls;
  std::function<void()> on_draw;
};

SDL_Event Window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }
SDL_Event Motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
// Positions are in window units: at the scale of 2 in CallsFor, 10,20 arrives as 20,40. A `mouse`
// of SDL_TOUCH_MOUSEID marks a click that SDL made out of a touch.
SDL_Event Click(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = button, .x = 10, .y = 20}};
}
// SDL gives finger positions as fractions of the window: 0.25 of 800 is 200, and the fixed 0.5 of
// 600 is 300.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5F}};
}

// The calls that the events lead to, on a dense 800 x 600 screen, after those of the launch.
std::vector<std::string> CallsFor(std::initializer_list<SDL_Event> sequence) {
  RecordingApplication application;
  SdlEvents events(application, {800, 600}, 2);
  application.calls.clear();
  for (const SDL_Event& event : sequence) events.Handle(event);
  return application.calls;
}

TEST(SdlEvents, TheMouseIsOneFingerAndAFingerIsNeverAlsoTheMouse) {
  // Motion counts only between a left press and its release, so the first and last moves and the
  // right button leave nothing in the list.
  EXPECT_THAT(CallsFor({Motion(1, 1), Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), Click(SDL_MOUSEBUTTONDOWN),
                        Motion(15, 20), Click(SDL_MOUSEBUTTONUP), Motion(2, 2)}),
              ElementsAre("0 began 20,40", "0 moved 30,40", "0 ended 20,40"));
  // SDL's ids 71 and 72 become 0 and 1, and the second finger keeps its number after the first is
  // lifted. The click made from the touch adds no third finger.
  EXPECT_THAT(
      CallsFor({Finger(SDL_FINGERDOWN, 71, 0.25F), Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                Finger(SDL_FINGERDOWN, 72, 0.5F), Finger(SDL_FINGERUP, 71, 0.25F), Finger(SDL_FINGERMOTION, 72, 1)}),
      ElementsAre("0 began 200,300", "1 began 400,300", "0 ended 200,300", "1 moved 800,300"));
}

TEST(SdlEvents, ActivationsAlternateAndNoTouchOutlastsOne) {
  // The launch has already activated the application, so the first two events change nothing.
  // Losing the focus ends the open touch before the deactivation; minimizing then finds it
  // inactive already. The press made while inactive begins no touch, so its release after the
  // activation is dropped too. The second SDL_QUIT adds no second "quit".
  EXPECT_THAT(CallsFor({Window(SDL_WINDOWEVENT_SHOWN),
                        Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                        Click(SDL_MOUSEBUTTONDOWN),
                        Window(SDL_WINDOWEVENT_FOCUS_LOST),
                        Window(SDL_WINDOWEVENT_MINIMIZED),
                        Click(SDL_MOUSEBUTTONUP),
                        Click(SDL_MOUSEBUTTONDOWN),
                        Window(SDL_WINDOWEVENT_RESTORED),
                        Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                        Click(SDL_MOUSEBUTTONUP),
                        Window(SDL_WINDOWEVENT_FOCUS_LOST),
                        {SDL_QUIT},
                        {SDL_QUIT}}),
              ElementsAre("0 began 20,40", "0 ended 20,40", "deactivate", "activate", "deactivate", "quit"));
}

class DesktopTest : public testing::Test {
 protected:
  DesktopTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // No driver has this name, so SDL cannot open a sound device, and Desktop has to start without
    // one.
    setenv("SDL_AUDIODRIVER", "no such device", 1);
  }

  TempFolder saves_;
  // Reads saves_.path(), so saves_ must stay declared above it.
  DesktopOptions options_{.width = 320, .height = 200, .save_dir = saves_.path(), .assets_dir = TORVANE_ASSETS_DIR};
};

TEST_F(DesktopTest, RunsWithoutSoundOrSocialNetworkAndALoginThenFails) {
  // This keeps the GL driver loaded; unloaded with the window, its globals would count as leaks.
  std::make_unique<OffscreenRenderer>().reset();
  Desktop desktop(options_);
  desktop.platform().audio.PlayMusic("title_fon", 1000);
  desktop.platform().audio.PlayEffect("cli_snd");
  RecordingApplication application;
  const Lifetime owner;
  SocialNetwork& social = desktop.platform().social;
  social.SetLoginListener(owner, [&](LoginEvent event) {
    application.calls.emplace_back(event == LoginEvent::kFailed ? "login failed" : "another login event");
  });
  // The failure is not reported inside this call: in the list below it stands after "activate",
  // which comes from Run.
  social.LogIn("public_profile");
  // The first frame drawn asks for the end, without which Run would not return.
  application.on_draw = [] {
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
  };

  desktop.Run(application);
  EXPECT_FALSE(social.IsSupported());
  EXPECT_THAT(application.calls, ElementsAre("resize 320x200", "activate", "login failed", "deactivate", "quit"));
}

TEST_F(DesktopTest, EffectsOverlapTheMusicUntilAllIsStopped) {
  // SDL's dummy driver accepts sound and plays it nowhere, so the mixer can be questioned without
  // a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  FakePlatform device;
  SdlAudio audio(device.assets, device.log);
  // The second round shows that playing works again after CloseDevice.
  for (int opening = 0; opening < 2; ++opening) {
    audio.PlayMusic("title_fon", 1000);
    for (const char* effect : {"level_win", "level_win", "no_such_sound"}) audio.PlayEffect(effect);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Channel -1 asks for the number of busy channels: the same effect twice takes two, the
    // unknown one takes none, and music is not counted among them.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.StopAll();
    EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(-1));
    audio.CloseDevice();
  }
}

TEST_F(DesktopTest, SaysWhatIsMissing) {
  const auto start = [this] { const Desktop desktop(options_); };
  // With no driver named and no X11 or Wayland display to be found, SDL has nothing to open a
  // window on.
  for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
  // The faults pile up, and each message names the newest: the save folder is checked before the
  // display, and the assets before the save folder. Nothing can be created below /dev/null, as it
  // is not a folder.
  options_.save_dir = "/dev/null/saves";
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("/dev/null/saves")));
  options_.assets_dir = saves_ / "assets";
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr(options_.assets_dir)));
}

}  // namespace
}  // namespace torvane
