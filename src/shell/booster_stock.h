#pragma once

#include "shell/booster_id.h"

namespace torvane {

// How many the player holds. A booster that was never given gets its start count now; that is not flushed.
int BoosterCount(BoosterId id);

// Adds `count`, or one pack when that is 0, flushes, and returns how many were added.
int PlusBuff(BoosterId id, int count = 0);

// Takes one, if there is one, and flushes.
void ChargeBooster(BoosterId id);

// Saves the stock, empty if need be, with the next flush.
void OpenBoosterStock();

}  // namespace torvane
