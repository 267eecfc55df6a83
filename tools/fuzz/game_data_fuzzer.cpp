// Damages the game data and a string table, and plays with all the damage that their readers let through.

#include <utility>

#include "fuzz/fuzz_input.h"
#include "fuzz/tour.h"
#include "shell/atlas_slots.h"

namespace torvane {
namespace {

struct Documents {
  std::string locs = SmallLocs();
  std::string english = FakeAssets().Read("lang_en.xml");
};

// The atlases and the Russian table are built once and stay undamaged. Only a DataError counts as
// a refusal; any other exception escapes and ends the run as a failure.
bool AreAccepted(const Documents& documents) {
  static const FakeAssets kAssets;
  static const AtlasSlots kAtlases(kAssets);
  static const StringTable kRussian(kAssets.Read("lang_ru.xml"));
  try {
    ParseGameData(documents.locs, kAtlases, kRussian, StringTable(documents.english));
    return true;
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const auto levels_won = static_cast<int>(input.Below(6));
  Documents documents;
  // Each round spends at least the byte that picks the document, so the loop ends. The edit is
  // made on a copy: a refused one is dropped, and accepted ones pile up. One pick in eight goes to
  // the English strings.
  while (!input.IsSpent()) {
    Documents edited = documents;
    input.Edit(input.Below(8) == 7 ? edited.english : edited.locs);
    if (AreAccepted(edited)) documents = std::move(edited);
  }

  OnlineRig device;
  Rig& rig = device.rig();
  // The game's own file stays whole; the damaged one waits in the store, written before the
  // launch.
  rig.assets.replaced["locs.xml"] = SmallLocs();
  rig.PresetProgress(levels_won);
  // As a download leaves them.
  SaveStore data_store(rig.stores.Open("Pondrix77Data"));
  data_store.Write(key::kLocs, documents.locs);
  data_store.Write(key::kLangEn, documents.english);
  data_store.Flush();
  rig.Start();
  Tour(device);
  return 0;
}

}  // namespace torvane
