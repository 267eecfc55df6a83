#include "gallery/scenes.h"

namespace torvane {

std::vector<Scene> TitleScenes() { return {}; }

}  // namespace torvane
