#include "gallery/scenes.h"

namespace torvane {

std::vector<Scene> LevelScenes() { return {}; }

}  // namespace torvane
