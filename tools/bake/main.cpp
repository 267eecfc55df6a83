/*
 * Turns the command line into one baking step. Each subcommand fills local variables and has a
 * callback that starts its work from them during parsing. Failures of the work itself pass through
 * the parser to main, which prints them and returns 1.
 */
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "bake/art.h"
#include "bake/contact_sheet.h"
#include "bake/site.h"
#include "bake/sound.h"

namespace torvane {
namespace {

int Bake(int argc, char** argv) {
  CLI::App app("Bakes Torvane's assets from their sources.", "torvane-bake");
  // Exactly one step runs in each call, which is why the steps can share the variables below.
  app.require_subcommand(1);
  fs::path sources;
  fs::path assets;
  fs::path cache;
  // Adds the three options common to the steps that use the cache; the caller adds its own options
  // and the callback.
  const auto add_step = [&](const char* name, const char* description) {
    CLI::App* step = app.add_subcommand(name, description);
    step->add_option("--sources", sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    step->add_option("--assets", assets, "Where the results go")->required();
    step->add_option("--cache", cache, "Where finished work is kept")->required();
    return step;
  };

  fs::path typeface;
  fs::path roads;
  CLI::App* art = add_step("art", "Packs the drawings and the font into atlases");
  art->add_option("--typeface", typeface, "What the font is made from")->required();
  art->add_option("--roads", roads, "Where the maps' level positions go")->required();
  // The callbacks hold references to locals, which are filled by the time they run. The paths are
  // given in the order of the fields of ArtPaths; as all are of one type, the compiler would not
  // notice a swap.
  art->callback([&] { BakeArt({sources, typeface, assets, roads}, Cache(cache)); });

  fs::path instruments;
  CLI::App* sound = add_step("sound", "Renders the scores to Ogg");
  sound->add_option("--instruments", instruments, "A General MIDI sound font")->required();
  sound->callback([&] { BakeSound({sources, instruments, assets}, Cache(cache)); });

  fs::path game_art;
  CLI::App* site = add_step("site", "Renders the pictures of the local server's site");
  site->add_option("--art", game_art, "The game's drawings, for their shared parts")->required();
  site->callback([&] { BakeSite({sources, game_art, assets}, Cache(cache)); });

  fs::path gallery;
  // Takes its folders by position and needs neither sources nor a cache, so it does not go through
  // add_step.
  CLI::App* sheets = app.add_subcommand("sheets", "Draws a labelled contact sheet of each baked atlas");
  sheets->add_option("assets", assets, "The baked assets")->required()->check(CLI::ExistingDirectory);
  sheets->add_option("gallery", gallery, "Where the sheets go")->required();
  sheets->callback([&] { WriteContactSheets(assets, gallery); });

  // Handles parse errors and requests for help by printing the message and returning the exit code
  // from Bake. Other exceptions are not caught here.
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
