/*
 * Sets up the spin and bank screens, reaching both from the map. The helpers build on one another,
 * and the scenes stop them at different moments or add a tap.
 */
#include "scenes.h"

namespace torvane {
namespace {

void OpenSpin(Rig& rig) {
  rig.OpenMap();
  rig.Go("from_map_to_spin");
}

void OpenSpinToPayFor(Rig& rig) {
  // Dates the last spin 83 minutes 20 seconds back; the value must be preset before OpenSpin opens
  // the map.
  rig.Preset("spin_time", std::to_string(rig.clock.now_ms - 5'000'000));
  OpenSpin(rig);
  rig.Wait();
}

// Runs for an exact time instead of waiting for rest, which lets 0.7, 2.4 and 4.3 seconds catch
// three stages of one animation.
void SpinFor(Rig& rig, double seconds) {
  OpenSpin(rig);
  rig.Tap("box");
  rig.RunSeconds(seconds);
}

void OpenBank(Rig& rig) {
  rig.Preset("coins", "1250");
  rig.OpenMap();
  rig.Go("from_map_to_bank");
}

void TakeLastLot(Rig& rig) {
  OpenBank(rig);
  rig.TapAndWait("take_lot");
}

}  // namespace

std::vector<Scene> SpinAndBankScenes() {
  return {
      {"spin_free", OpenSpin},
      {"spin_paid", OpenSpinToPayFor},
      {"spin_flight", [](Rig& rig) { SpinFor(rig, 0.7); }},
      {"spin_opening", [](Rig& rig) { SpinFor(rig, 2.4); }},
      {"spin_revealed", [](Rig& rig) { SpinFor(rig, 4.3); }},
      {"spin_notice", [](Rig& rig) { SpinFor(rig, 4.3), rig.TapAndWait("get_btn"); }},
      {"bank", OpenBank},
      {"bank_lack", [](Rig& rig) { OpenSpinToPayFor(rig), rig.Tap("box"); }},
      {"bank_coins", TakeLastLot},
      {"bank_hearts", [](Rig& rig) { TakeLastLot(rig), rig.TapAndWait("close_notify"); }},
  };
}

}  // namespace torvane
