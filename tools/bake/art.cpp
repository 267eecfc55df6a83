/*
 * Bakes drawings and Python scripts into atlas bitmaps with their descriptors, and adds the maps'
 * roads and the font. BakeArt takes a list of sheets through phases, each of which fills in what
 * the next one needs: sources, drawings, pictures, and then the published files. Work within a
 * phase runs in parallel, but a phase starts only when the one before is done. Script runs and
 * finished sheets are cached by key, so whatever affects a result has to be part of its key.
 */
#include "bake/art.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "bake/font.h"
#include "bake/jobs.h"
#include "bake/svg.h"

namespace torvane {
namespace {

// BakeArt looks up "common_atlas" to place the font, so "common" has to stay in this list.
constexpr std::array kScreenAtlases = {"common", "level", "title", "spin"};
constexpr int kMapCount = 6;
constexpr int kMapDescriptorCount = 4;

// One atlas on its way from sources to a sheet.
struct Sheet {
  std::string name;
  std::vector<fs::path> sources;  // Drawings and scripts.
  fs::path road;                  // Where its landscape's road goes; empty unless it is a map.
  bool described = true;          // The later maps use the descriptors of the earlier ones.
  std::vector<Drawing> drawings;
  std::vector<Picture> pictures;

  bool IsMap() const { return !road.empty(); }
};

std::vector<fs::path> SourcesIn(const fs::path& folder) {
  std::vector<fs::path> sources = ListFiles(folder, ".svg");
  std::ranges::copy(ListFiles(folder, ".py"), std::back_inserter(sources));
  return sources;
}

// The maps come first and in order, which CheckMapsAgree relies on when it takes the first
// kMapCount sheets.
std::vector<Sheet> PlanSheets(const ArtPaths& paths) {
  std::vector<Sheet> sheets;
  for (int map = 1; map <= kMapCount; ++map) {
    const std::string name = fmt::format("map_{}", map);
    // Maps 1 to 4 get a bitmap and a descriptor, maps 5 and 6 a bitmap alone.
    sheets.push_back({.name = name + "_atlas",
                      .sources = SourcesIn(paths.art / "map"),
                      .road = paths.roads / (name + ".txt"),
                      .described = map <= kMapDescriptorCount});
    // The landscape has to be the last source: CollectDrawings knows by that place which script
    // writes the road, and CheckMapsAgree names it in its error.
    sheets.back().sources.push_back(paths.art / "landscapes" / (name + ".py"));
  }
  for (const std::string name : kScreenAtlases) {
    sheets.push_back({.name = name + "_atlas", .sources = SourcesIn(paths.art / name)});
  }
  return sheets;
}

void CollectDrawings(Sheet& sheet, const fs::path& art, const Cache& cache) {
  for (const fs::path& source : sheet.sources) {
    if (source.extension() == ".svg") {
      sheet.drawings.push_back({source, source});
      continue;
    }
    const fs::path written = RunScript(source, art, cache);
    // The drawing keeps the script as its source, since the SVG itself is a product in the cache.
    for (const fs::path& svg : ListFiles(written, ".svg")) sheet.drawings.push_back({svg, source});
    if (sheet.IsMap() && source == sheet.sources.back()) {
      if (!fs::exists(written / "road.txt")) throw BakeError(source, "wrote no road.txt");
      Publish(written / "road.txt", sheet.road);
    }
  }
}

void RenderPictures(std::vector<Sheet>& sheets, const fs::path& art, const Cache& cache) {
  struct Job {
    const Drawing* drawing;
    Picture* picture;
  };
  std::vector<Job> jobs;
  for (Sheet& sheet : sheets) {
    // Sized before pointers into it are taken, as growing later would leave them dangling. Each
    // job has a slot of its own, so no lock is needed and the pictures keep the order of the
    // drawings, whatever the order of the jobs.
    sheet.pictures.resize(sheet.drawings.size());
    for (size_t i = 0; i < sheet.drawings.size(); ++i) jobs.push_back({&sheet.drawings[i], &sheet.pictures[i]});
  }
  // The longest go first, so that no landscape is left to render alone at the end.
  std::ranges::sort(jobs, std::greater(), [](const Job& job) { return fs::file_size(job.drawing->svg); });
  InParallel(jobs.size(), [&](size_t i) { *jobs[i].picture = RenderDrawing(*jobs[i].drawing, art, cache); });
}

// Any map descriptor may be used with any map's bitmap.
void CheckMapsAgree(const std::vector<Sheet>& sheets) {
  // Each sheet is given the same bitmap name, so that name cannot make two layouts differ.
  const auto layout = [](const Sheet& sheet) { return Atlas(sheet.name, sheet.pictures).Descriptor(""); };
  // The maps share their other sources, so a difference is blamed on the landscape script.
  for (int map = 1; map < kMapCount; ++map) {
    if (layout(sheets[map]) == layout(sheets.front())) continue;
    throw BakeError(sheets[map].sources.back(), "its pictures differ in name or size from the first landscape's");
  }
}

void PublishSheet(const Sheet& sheet, const fs::path& assets, const Cache& cache) {
  const std::string png = sheet.name + ".png";
  const std::string xml = sheet.name + ".xml";
  CacheKey key(sheet.name);
  // The key holds the path of a picture and not its pixels, so it relies on a changed picture
  // getting another path.
  for (const Picture& picture : sheet.pictures) key.Add(picture.name).Add(picture.png.string());
  const fs::path folder = cache.Get(key, [&](const fs::path& out) {
    const Atlas atlas(sheet.name, sheet.pictures);
    Bitmap bitmap = atlas.Compose();
    if (sheet.IsMap()) bitmap.CoarsenColour();
    bitmap.Save(out / png, Bitmap::Compression::kSmall);
    WriteFile(out / xml, atlas.Descriptor(png));
  });
  Publish(folder / png, assets / png);
  if (sheet.described) Publish(folder / xml, assets / xml);
}

}  // namespace

fs::path RunScript(const fs::path& script, const fs::path& art, const Cache& cache) {
  CacheKey key("script");
  // Scripts in one folder share all the files added below, so this is what tells their keys apart.
  key.AddFile(script);
  for (const fs::path& folder : {script.parent_path(), art / "lib"}) {
    // A script may import any of these modules, so a change in one reruns all the scripts that
    // could see it.
    for (const fs::path& module : ListFiles(folder, ".py")) key.AddFile(module);
  }
  for (const fs::path& part : ListFiles(art / "parts", ".svg")) key.AddFile(part);
  return cache.Get(key, [&](const fs::path& out) {
    // The fixed hash seed makes Python go through sets of strings in the same order each time, so
    // equal inputs give equal output. -B keeps compiled modules out of the source folders.
    RunTool({"env", "PYTHONHASHSEED=0", "PYTHONPATH=" + (art / "lib").string(), "python3", "-B", script, out}, script);
  });
}

void BakeArt(const ArtPaths& paths, const Cache& cache) {
  std::vector<Sheet> sheets = PlanSheets(paths);
  // The map sheets list the same shared scripts, so the cache may be asked for one key by several
  // jobs at once.
  InParallel(sheets.size(), [&](size_t i) { CollectDrawings(sheets[i], paths.art, cache); });
  RenderPictures(sheets, paths.art, cache);
  CheckMapsAgree(sheets);

  const BakedFont font = BakeFont(paths.typeface, cache);
  // The page is already a finished picture. It has to be added after RenderPictures, which resizes
  // the list to the number of drawings and would drop it, and before the sheets are published.
  std::ranges::find(sheets, "common_atlas", &Sheet::name)->pictures.push_back(font.page);
  InParallel(sheets.size(), [&](size_t i) { PublishSheet(sheets[i], paths.assets, cache); });
  Publish(font.description, paths.assets / "font.xml");
}

}  // namespace torvane
