/*
 * Sets up the upgrade screen with fixed savings and upgrades, then scrolls it or taps a buy
 * button.
 */
#include "gallery/scenes.h"

namespace torvane {
namespace {

void OpenUpgrades(Rig& rig) {
  rig.Preset("coins_total", "12");
  rig.Preset("upgradeSave", "[1,9,10,12,5,7,1,4,3,12,2,26,6]");
  rig.OpenMap();
  rig.Go("from_map_to_upgrade");
}

void ScrollToEnd(Rig& rig) {
  OpenUpgrades(rig);
  // Dragging 400 up moves the list towards its end; the three seconds let it come to rest.
  rig.Drag({5, 600}, {5, 200});
  rig.RunSeconds(3);
}

// The closure holds a view, so button must refer to text that outlives the scene, as a literal
// does.
Scene Offer(std::string name, std::string_view button) {
  return {std::move(name), [button](Rig& rig) {
            OpenUpgrades(rig);
            rig.TapAndWait(button);
          }};
}

}  // namespace

std::vector<Scene> UpgradeScenes() {
  return {{"upgrade_list", OpenUpgrades},
          {"upgrade_end", ScrollToEnd},
          Offer("upgrade_confirm", "buy_0"),
          Offer("upgrade_shortage", "buy_1")};
}

}  // namespace torvane
