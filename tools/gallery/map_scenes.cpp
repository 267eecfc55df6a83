#include "gallery/scenes.h"

namespace torvane {

std::vector<Scene> MapScenes() { return {}; }

}  // namespace torvane
