#include "gallery/scenes.h"

namespace torvane {

std::vector<Scene> SpinAndBankScenes() { return {}; }

}  // namespace torvane
