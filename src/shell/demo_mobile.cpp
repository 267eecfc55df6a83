/*
 * Brings the game up on a platform and passes touches, resizes and pauses on to it. The
 * constructor fills the shared Config step by step and ends by starting the Game on the stage.
 * From then on viewport_ ties screen and stage together: Touch converts points through it and Draw
 * renders into it. A resize changes the stage's width, never its height, and then has the existing
 * screens lay themselves out again.
 */
#include "shell/demo_mobile.h"

#include <algorithm>
#include <cmath>

#include "platform/attribution.h"
#include "platform/audio.h"
#include "platform/store.h"
#include "shell/arithmetic.h"
#include "shell/atlas_slots.h"
#include "shell/game.h"
#include "shell/hearts.h"
#include "shell/saved_game.h"
#include "shell/sound.h"

namespace torvane {
namespace {

constexpr int kDesignWidth = 1176;

// A square screen counts as landscape.
Orientation OrientationOf(int width, int height) {
  return width >= height ? Orientation::kLandscape : Orientation::kPortrait;
}

void OpenStores(Stores& stores) {
  Config::InitSaveName();
  Config::my_so.emplace(stores.Open(Config::NameOfTheSave));
  Config::data_so.emplace(stores.Open(Config::NameOfTheSaveData));
}

}  // namespace

Demo_Mobile::Demo_Mobile(Platform& services, ScreenFactories screens, std::optional<TargetPlatform> target) {
  Config::services = &services;
  Config::platform = target.value_or(Config::platform);
  Config::random = Random(services.random_seed);
  Config::atlas_xml = std::make_shared<AtlasSlots>(services.assets);

  OpenStores(services.stores);
  LoadLanguage();
  AdoptHearts();
  LoadGameData();
  if (Config::platform == TargetPlatform::kIos) services.audio.UseAmbientMode();

  stage_ = std::make_shared<Stage>(Vec2{kDesignWidth, kStageHeight}, Config::random.NextBits(), &services.dispatcher);
  // Config only borrows the stage, which stage_ owns. It has to be set before the Game starts,
  // because Config::tweens goes through it.
  Config::stage = stage_.get();
  FitViewport(services.device);
  AdoptMusicSwitch();
  stage_->root().Add<Game>(std::move(screens))->Start();
}

void Demo_Mobile::Touch(int finger, TouchPhase phase, float x, float y) {
  // On a 1920 by 1280 screen the resized stage is 960 wide, so a touch at (960, 640) lands at
  // (480, 320). The viewport's corner matters until the first resize, while its x may differ from
  // 0.
  const Vec2 on_viewport = Vec2{x, y} - Vec2{viewport_.x, viewport_.y};
  stage_->HandleTouch(
      finger, phase,
      {on_viewport.x * stage_->size.x / viewport_.width, on_viewport.y * kStageHeight / viewport_.height});
}

void Demo_Mobile::Draw() {
  stage_->Render(draw_list_);
  Config::services->graphics.Draw(draw_list_, viewport_, Config::ScreenHeight);
}

// Until the first resize, the design stage fills the screen's short side and is centred on its long one.
void Demo_Mobile::FitViewport(const DeviceInfo& device) {
  const auto [short_side, long_side] = std::minmax(device.screen_width, device.screen_height);
  // A 1280 by 720 screen gives a width of 1323 and an x of -21, so the stage overhangs both sides.
  // At a scale of 1.125 that makes start_x 18 and space 1176 - 36 = 1140.
  const double width = static_cast<double>(kDesignWidth) * short_side / kStageHeight;
  viewport_ = {.x = static_cast<int>((long_side - width) / 2), .width = static_cast<int>(width), .height = short_side};

  Config::ScreenWidth = long_side;
  Config::ScreenHeight = Config::viewHei = short_side;
  Config::viewX = viewport_.x;
  Config::total_scale = static_cast<double>(Config::viewHei) / kStageHeight;
  Config::DPI = device.dpi;
  Config::start_x = static_cast<int>(std::abs(Config::viewX / Config::total_scale));
  Config::space = std::max(kDesignWidth - 2 * Config::start_x, 1);
  Config::orient = OrientationOf(device.screen_width, device.screen_height);
}

void Demo_Mobile::onResize(int width, int height) {
  Config::orient = OrientationOf(width, height);
  Config::ScreenWidth = width;
  Config::ScreenHeight = height;
  Config::space = std::max(width * kStageHeight / height, 1);
  viewport_ = {.width = width, .height = height};
  stage_->size = {Config::space, kStageHeight};

  // The layouts come last so that they see the new size. Config::main needs no test, since
  // Game::Start sets it before the constructor is done.
  if (Config::menu) Config::menu->AlignUI();
  if (Config::map) Config::map->AlignUI();
  Config::main->AlignUI();
  if (Config::bank) Config::bank->AlignUI();
  if (Config::spin) Config::spin->AlignUI();
  if (Config::lvl) Config::lvl->AlignUI();
}

void Demo_Mobile::onPause() {
  StopSounds();
  Config::CreateLocalNotif();
  // A mobile system may end a game in the background without another call, so the save cannot wait
  // for Quit.
  Config::my_so->Flush();
}

void Demo_Mobile::onResume() {
  if (Config::platform == TargetPlatform::kAndroid) PlayScreenMusic();
  Config::UpdateTime();

  // Counts on from the stored number, not from Config::session, so that the count carries over
  // between runs; with nothing stored, the first session is 1.
  Config::session = SaturatingAdd(Config::my_so->Read(key::kSession).value_or(0), 1);
  Config::my_so->Write(key::kSession, Config::session);
  Config::my_so->Flush();

  Config::CheckLocalNotif();
  if (Config::platform == TargetPlatform::kIos) Config::services->attribution.TrackLaunch();
}

}  // namespace torvane
