/*
 * Times ParseGameData alone on the game's own documents: the texts are read before the loop, so
 * disk access does not count, and DoNotOptimize keeps the unused result from being optimized away.
 */
#include <benchmark/benchmark.h>

#include "platform/folder_assets.h"
#include "shell/atlas_slots.h"

namespace torvane {
namespace {

// Every start reads and checks the whole document.
void ParseShippedGameData(benchmark::State& state) {
  const FolderAssets files(TORVANE_ASSETS_DIR);
  const AtlasSlots atlases(files);
  const StringTable ru(files.Read("lang_ru.xml"));
  const StringTable en(files.Read("lang_en.xml"));
  const std::string xml = files.Read("locs.xml");
  for (auto _ : state) benchmark::DoNotOptimize(ParseGameData(xml, atlases, ru, en));
}
BENCHMARK(ParseShippedGameData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvane
