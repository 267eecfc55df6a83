#include "scenes.h"
#include "shell/game.h"

namespace torvane {
std::vector<Scene> SpinAndBankScenes() {
  return {{"bank", [](Rig& rig) { rig.OpenMap(), rig.Go("from_map_to_bank"); }}};
}
}  // namespace torvane
