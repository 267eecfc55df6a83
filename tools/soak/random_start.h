#pragma once

#include "soak/world/data_edition.h"
#include "support/rig.h"

namespace torvane {

// Gives a rig that has not started a device, game data and a saved game, often on the brink of a gate or an offer.
void SetUpAtRandom(Rig& rig, Random& random);

// With fewer or more maps and levels, or with levels that are soon won or lost.
DataEdition RandomEdition(Random& random);

}  // namespace torvane
