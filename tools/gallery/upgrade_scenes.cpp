#include "gallery/scenes.h"

namespace torvane {

std::vector<Scene> UpgradeScenes() { return {}; }

}  // namespace torvane
