#pragma once

#include <string>

#include "soak/world/online_rig.h"

namespace torvane {

// The document locs.xml with two maps of three short levels, so that a launch is quick.
const std::string& SmallLocs();

// Takes a game that has just been launched over every screen, through a login and a few moves, and launches it again.
// Throws when an invariant breaks.
void Tour(OnlineRig& device);

}  // namespace torvane
