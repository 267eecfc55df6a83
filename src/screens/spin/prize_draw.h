#pragma once

#include <span>

#include "engine/random.h"
#include "shell/game_data.h"

namespace torvane {

// What a gift box holds.
using GiftData = SpinPrize;

// Draws each prize in proportion to its chance, and the first when none has any. The table must not be empty.
const GiftData& GetGift(std::span<const GiftData> gifts, Random& random);

// The same draw over the prizes that a passed-over box may show, and that are never given.
inline const GiftData& GetGiftDemo(const DailySpinData& tables, Random& random) {
  return GetGift(tables.demo_prize, random);
}

}  // namespace torvane
