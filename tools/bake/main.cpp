#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "bake/art.h"

namespace torvane {
namespace {

int Bake(int argc, char** argv) {
  CLI::App app("Bakes Torvane's assets from their sources.", "torvane-bake");
  app.require_subcommand(1);
  fs::path cache;
  ArtPaths paths;

  CLI::App* art = app.add_subcommand("art", "Packs the drawings and the font into atlases");
  art->add_option("--sources", paths.art, "The folder of drawings")->required()->check(CLI::ExistingDirectory);
  art->add_option("--typeface", paths.typeface, "What the font is made from")->required();
  art->add_option("--assets", paths.assets, "Where the atlases go")->required();
  art->add_option("--roads", paths.roads, "Where the maps' level positions go")->required();
  art->add_option("--cache", cache, "Where finished steps are kept")->required();
  art->callback([&] { BakeArt(paths, Cache(cache)); });

  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  try {
    return torvane::Bake(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "torvane-bake: %s\n", error.what());
    return 1;
  }
}
