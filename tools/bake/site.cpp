/*
 * Runs every Python script below the sources, renders each SVG it writes and publishes the picture
 * in the matching folder of the site. Scripts are spread over parallel jobs, which share only the
 * cache and the paths.
 */
#include "bake/site.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "bake/art.h"
#include "bake/jobs.h"
#include "bake/svg.h"

namespace torvane {
namespace {

fs::path AsJpeg(const fs::path& png, const Cache& cache) {
  const fs::path name = "picture.jpg";
  const auto convert = [&](const fs::path& out) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(GdkPixbuf) pixels = gdk_pixbuf_new_from_file(png.c_str(), &error);
    if (!pixels || !gdk_pixbuf_save(pixels, (out / name).c_str(), "jpeg", &error, "quality", "90", nullptr)) {
      throw BakeError(png, error->message);
    }
  };
  return cache.Get(CacheKey("jpeg").AddFile(png), convert) / name;
}

void BakeScript(const fs::path& script, const SitePaths& paths, const Cache& cache) {
  // A script at sources/social/a.py publishes into site/social.
  const fs::path folder = paths.site / script.parent_path().lexically_relative(paths.sources);
  fs::create_directories(folder);
  for (const fs::path& svg : ListFiles(RunScript(script, paths.art, cache), ".svg")) {
    const fs::path png = RenderDrawing({svg, script}, paths.art, cache).png;
    // Only the last extension goes: "15.jpg.svg" becomes "15.jpg", whose own extension then asks
    // for a JPEG, while "banner.png.svg" becomes "banner.png" and is published as rendered.
    const fs::path target = folder / svg.stem();
    Publish(target.extension() == ".jpg" ? AsJpeg(png, cache) : png, target);
  }
}

}  // namespace

void BakeSite(const SitePaths& paths, const Cache& cache) {
  // Listed first, because the jobs need a count and an index.
  std::vector<fs::path> scripts;
  for (const fs::path& file : fs::recursive_directory_iterator(paths.sources)) {
    if (file.extension() == ".py") scripts.push_back(file);
  }
  InParallel(scripts.size(), [&](size_t i) { BakeScript(scripts[i], paths, cache); });
}

}  // namespace torvane
