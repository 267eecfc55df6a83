// Damages the game data and a string table. What the reader lets through has to be playable.

#include "fuzz/fuzz_input.h"
#include "fuzz/tour.h"
#include "shell/atlas_slots.h"

namespace torvane {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FakeAssets kAssets;
  static const AtlasSlots kAtlases(kAssets);
  static const StringTable kRussian(kAssets.Read("lang_ru.xml"));
  static const std::string kEnglish = kAssets.Read("lang_en.xml");

  FuzzInput input(data, size);
  const auto levels_won = static_cast<int>(input.Below(6));
  std::string locs = SmallLocs();
  std::string english = kEnglish;
  while (!input.IsSpent()) input.Edit(input.Below(8) == 7 ? english : locs);
  try {
    ParseGameData(locs, kAtlases, kRussian, StringTable(english));
  } catch (const DataError&) {
    return 0;
  }

  OnlineRig device;
  Rig& rig = device.rig();
  rig.assets.replaced = {{"locs.xml", SmallLocs()}};
  rig.PresetProgress(levels_won);
  rig.assets.replaced = {{"locs.xml", locs}, {"lang_en.xml", english}};
  try {
    rig.Start();
  } catch (const DataError&) {
    return 0;  // A string of the upgrades is missing.
  }
  Tour(device);
  return 0;
}

}  // namespace torvane
