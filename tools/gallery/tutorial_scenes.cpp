#include "gallery/scenes.h"

namespace torvane {

std::vector<Scene> TutorialScenes() { return {}; }

}  // namespace torvane
