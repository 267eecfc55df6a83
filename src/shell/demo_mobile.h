#pragma once

#include <memory>
#include <optional>

#include "engine/draw_list.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {

// The application: starts the game on a platform, keeps its stage fitted to the screen and follows it into the
// background and back. It owns Config for its lifetime, so there is one at a time.
class Demo_Mobile final : public Application {
 public:
  // `target` overrides the platform that the game was built for.
  Demo_Mobile(Platform& services, ScreenFactories screens, std::optional<TargetPlatform> target = std::nullopt);

  void Resize(int width, int height) override { onResize(width, height); }
  void Activate() override { onResume(); }
  void Deactivate() override { onPause(); }
  void Touch(int finger, TouchPhase phase, float x, float y) override;
  void Step() override { stage_->Step(); }
  void Draw() override;
  void Quit() override { Config::my_so->Flush(); }

 private:
  void FitViewport(const DeviceInfo& device);
  void onResize(int width, int height);
  void onPause();
  void onResume();

  // Resets Config first and last, also when start-up throws.
  struct ConfigScope {
    ConfigScope() { Config::Reset(); }
    ~ConfigScope() { Config::Reset(); }
  };

  ConfigScope config_scope_;
  std::shared_ptr<Stage> stage_;
  Viewport viewport_;
  DrawList draw_list_;
};

}  // namespace torvane
