/*
 * Drives a launched game along a fixed route: login, map, windows, the screens off the map, some
 * turns of play, then a pause and a restart. After each stretch of frames the invariants are
 * checked, so damage that was let in shows up close to the step that trips over it.
 */
#include "fuzz/tour.h"

#include "level/tutorial.h"
#include "soak/world/data_edition.h"
#include "soak/world/invariants.h"
#include "soak/world/player.h"
#include "support/level_play.h"

namespace torvane {
namespace {

constexpr int kTurns = 40;

// Opens whatever windows the screen has among those that show saved or downloaded values.
void OpenWindows(Rig& rig, SocialScreen& screen) {
  for (const char* kind :
       {"not_full_hearts", "action_window", "adv_window", "settings_panel", "post_success", "fail"}) {
    screen.CreateWindow(kind);
  }
  rig.Run(2);
  screen.winds.CloseWindsSlow();
}

}  // namespace

const std::string& SmallLocs() {
  // Composed once per process, since a fuzzer asks for it on every input.
  static const std::string kLocs = ComposeLocs(FakeAssets(), {.maps = 2, .levels = 3, .moves = 2});
  return kLocs;
}

void Tour(OnlineRig& device) {
  Rig& rig = device.rig();
  Invariants invariants;
  const auto look = [&](int frames) {
    rig.Run(frames);
    invariants.CheckState();
    invariants.CheckStage();
  };
  const auto call_at = [&](std::string_view there, std::string_view control, std::string_view back) {
    rig.Go(there);
    // Damaged data may leave the control out of reach; the visit then goes on without the tap.
    if (rig.CanTap(control)) rig.Tap(control);
    look(90);
    rig.Go(back);
  };

  Config::menu->just_logined = true;
  Config::loginFacebook();
  look(62);
  rig.OpenMap();
  look(130);
  OpenWindows(rig, *Config::map);
  call_at("from_map_to_spin", "box", "from_spin_to_map");
  call_at("from_map_to_bank", "take_lot", "from_bank_to_map");
  call_at("from_map_to_upgrade", "buy_0", "from_upgrade_to_map");

  Player player(rig, 1);
  // Only the player's move is inside the try. The checks in `look` stay outside, so a broken
  // invariant is never mistaken for a lesson that cannot be followed.
  for (int turn = 0; turn < kTurns; ++turn) {
    try {
      player.Advance();
    } catch (const std::runtime_error&) {
      // Well-formed data can still describe a lesson that cannot be followed.
      if (Config::lvl && LiveLevel().tutorial().IsActive()) break;
      throw;
    }
    look(31);
  }
  // The turns may end outside a level.
  if (Config::lvl) OpenWindows(rig, *Config::lvl);
  rig.Turn();
  look(1);
  rig.Pause();
  device.Restart();
  look(1);
}

}  // namespace torvane
