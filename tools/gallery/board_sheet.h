#pragma once

#include "support/screenshot.h"

namespace torvane {

// All the boards of a map as they are dealt, each over its number and limit. The game must be running, on the
// renderer's graphics.
Screenshot CaptureBoardSheet(OffscreenRenderer& renderer, int map);

}  // namespace torvane
