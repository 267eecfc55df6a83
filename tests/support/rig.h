#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_screens.h"
#include "shell/demo_mobile.h"
#include "shell/game.h"
#include "support/fake_platform.h"

namespace torvane {

struct TestDevice {
  std::string_view name;
  int width;
  int height;
  double dpi;
};

inline constexpr TestDevice kDesktop{"desktop", 1176, 640, 96};
inline constexpr TestDevice kPhone{"phone", 2340, 1080, 420};
inline constexpr TestDevice kPhoneUpright{"phone_upright", 1080, 2340, 420};
inline constexpr TestDevice kTablet{"tablet", 2048, 1536, 264};
inline constexpr TestDevice kTabletUpright{"tablet_upright", 1536, 2048, 264};

// The whole game on a fake device, played as a player would. Set the device and the saves up, then Start. Whatever
// cannot be done as asked throws std::runtime_error. Positions are in stage units.
class Rig : public FakePlatform {
 public:
  using FakePlatform::FakePlatform;

  // Before Start.
  void UseDevice(const TestDevice& device);
  // Saves a game in which the first `levels_won` levels are won with `stars` each and the next one is open. The start
  // gift and the rate prompt are behind it.
  void PresetProgress(int levels_won, int stars = 3);
  void Preset(const std::string& key, const std::string& json) { store().Preset(key, json); }

  // Launches to the title.
  void Start();
  // Kills the process, losing what was not flushed, and launches again.
  void Restart();
  void Resize(int width, int height);
  void Turn() { Resize(Config::ScreenHeight, Config::ScreenWidth); }
  void Pause() { app_->Deactivate(); }
  void Resume() { app_->Activate(); }

  // Short cuts that take the real transitions but need no taps. OpenLevel takes a global level number.
  void Go(std::string_view step);
  void OpenMap();
  void OpenLevel(int level);
  // Replaces the live game data by a changed copy, as a download would, but unchecked.
  void EditGameData(const std::function<void(GameData&)>& edit);

  // Steps the game and the wall clock, delivering the answers that are due.
  void Run(int frames);
  void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 60 + 0.5)); }
  void RunUntil(const std::function<bool()>& done, int max_frames = 60 * 120);
  // Lets a window open or close, or a transition pass.
  void Wait() { Run(61); }
  int frames() const { return frames_; }

  void Press(Vec2 at, int finger = 0) { Touch(finger, TouchPhase::kBegan, at); }
  void Move(Vec2 to, int finger = 0) { Touch(finger, TouchPhase::kMoved, to); }
  void Release(Vec2 at, int finger = 0) { Touch(finger, TouchPhase::kEnded, at); }
  void TapAt(Vec2 at);
  // Moves in `steps` equal steps, a frame apart.
  void Drag(Vec2 from, Vec2 to, int steps = 4);

  // Where a finger can reach the topmost object of that name: within the part of it that is on the stage, and with
  // nothing in its way.
  std::optional<Vec2> Reach(std::string_view name) const;
  std::optional<Vec2> Reach(const DisplayObject& object) const;
  bool CanTap(std::string_view name) const { return Reach(name).has_value(); }
  void Tap(std::string_view name);
  void TapAndWait(std::string_view name);

  // The kinds of the front screen's windows that are not closing, bottom first.
  std::vector<std::string> Windows() const;
  // Empty when there is none.
  std::string TopWindow() const;
  // Whether a visible text field or button on the front screen shows exactly this text.
  bool Shows(std::string_view text) const;

  FakeStore& store();
  // The JSON that a kill would leave under a key of the main store; empty when absent.
  std::string Saved(const std::string& key);
  Stage& stage() const { return *Config::stage; }
  Application& app() { return *app_; }

  ScreenFactories screens = GameScreens();
  TargetPlatform target = TargetPlatform::kAndroid;
  std::function<void()> before_frame;  // May be null.

 private:
  void Touch(int finger, TouchPhase phase, Vec2 at);

  std::optional<Demo_Mobile> app_;
  int frames_ = 0;
};

}  // namespace torvane
