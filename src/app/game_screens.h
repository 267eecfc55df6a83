#pragma once

#include "shell/screens.h"

namespace torvane {

// The game's own six screens.
ScreenFactories GameScreens();

}  // namespace torvane
