/*
 * Draws a starting state for a rig from one Random: first the device, then perhaps shortened
 * levels, then perhaps a saved game, written through SaveStore into the rig's store. The result
 * hangs on the order of the draws, so one that is added, dropped or moved gives a known seed
 * another start. RandomEdition touches no rig.
 */
#include "soak/random_start.h"

#include "shell/hearts.h"
#include "soak/world/chance.h"

namespace torvane {
namespace {

void ChooseDevice(Rig& rig, Random& random) {
  constexpr TestDevice kDevices[] = {kDesktop, kPhone, kPhoneUpright, kTablet};
  rig.UseDevice(AnyOf(random, kDevices));
  rig.platform.device.language = OneIn(random, 2) ? "en" : "ru";
  rig.platform.random_seed = random.NextBits();
  rig.target = OneIn(random, 3) ? TargetPlatform::kIos : TargetPlatform::kAndroid;
}

void ChooseSavedGame(Rig& rig, Random& random) {
  constexpr int kBrinks[] = {6, 9, 14, 15, 37, 59, 66, 73, 358, 360};
  // Half the saves take a count from the list; of the rest, half lie below 30 and half below 360.
  const int levels_won = OneIn(random, 2) ? AnyOf(random, kBrinks) : random.Below(OneIn(random, 2) ? 30 : 360);
  rig.PresetProgress(levels_won, 1 + random.Below(3));

  SaveStore save(rig.store());
  save.Write(key::kHearts, 1 + random.Below(kMaxHearts + 1));
  save.Write(key::kHeartsTime, rig.clock.now_ms - random.Below(1'800'000));
  save.Write(key::kCoins, random.Below(OneIn(random, 2) ? 10 : 200));
  save.Write(key::kCoinsTotal, random.Below(OneIn(random, 2) ? 5 : 5000));
  save.Write(key::kLooseCnt, random.Below(25));
  save.Write(key::kWastedHearts, random.Below(30));
  CountTable stock;
  for (const std::string_view booster : kBoosterTexts) stock.emplace(booster, OneIn(random, 4) ? -1 : random.Below(30));
  save.Write(key::kBuffSave, stock);
  if (OneIn(random, 2)) save.Write(key::kStartGift, 5);
  if (OneIn(random, 2)) save.Write(key::kRated, -1);
  if (OneIn(random, 4)) {
    save.Write(key::kPostWait, true);
    // From 0 to 119 seconds of post_timer are left: a draw of 30 leaves 30. The 64-bit factor
    // keeps the product from overflowing an int.
    save.Write(key::kPostTime, rig.clock.now_ms - std::int64_t{1000} * (Config::post_timer - random.Below(120)));
  }
  save.Flush();
}

}  // namespace

void SetUpAtRandom(Rig& rig, Random& random) {
  ChooseDevice(rig, random);
  if (!OneIn(random, 3)) {
    const DataEdition short_levels{.moves = 2 + random.Below(6), .easy = OneIn(random, 2)};
    // The right side is evaluated first, so ComposeLocs reads locs.xml before the replacement is
    // stored.
    rig.assets.replaced["locs.xml"] = ComposeLocs(rig.assets, short_levels);
  }
  if (!OneIn(random, 8)) ChooseSavedGame(rig, random);
}

DataEdition RandomEdition(Random& random) {
  DataEdition edition{.easy = OneIn(random, 2)};
  if (OneIn(random, 2)) edition.maps = 1 + random.Below(8);
  if (OneIn(random, 2)) edition.levels = 1 + random.Below(OneIn(random, 2) ? 4 : 70);
  if (OneIn(random, 2)) edition.moves = 1 + random.Below(8);
  return edition;
}

}  // namespace torvane
