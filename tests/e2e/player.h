#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_window.h"
#include "support/rig.h"

namespace torvane {

class GemReader;

// Plays the real program from outside. Like someone who has played before, it knows what each control looks like and
// where it lies: it rehearses every move on a rig, and acts once the window shows what the rig does. Nothing depends on
// how fast the program runs. What does not come about throws std::runtime_error.
class Player {
 public:
  Player();

  // Starts the program, at the size it last had.
  void Launch(std::vector<std::string> command, std::vector<std::string> environment);
  GameWindow& window() { return window_.value(); }

  // Waits until the object of that name shows as it should.
  void See(std::string_view name);
  // Taps a control, and waits for the object that this leads to.
  void Tap(std::string_view control, std::string_view outcome);
  void Resize(int width, int height);

  // Plays the level whose tutorial has begun until `won` says so, starting over when the gems fall badly.
  void WinLevel(const std::function<bool()>& won);

 private:
  struct Sight;

  void FollowTutorial();
  bool PlayOnce(const std::function<bool()>& won);
  void MakeMove(const GemReader& reader, const std::function<bool(const Screenshot&)>& is_over);

  Sight SightOf(std::string_view name);
  Screenshot Picture();
  Vec2 InPixels(Vec2 on_stage) const;

  VirtualDisplay display_;
  OffscreenRenderer renderer_{TORVANE_ASSETS_DIR};
  Rig rehearsal_{&renderer_.graphics()};
  std::optional<GameWindow> window_;
};

}  // namespace torvane
