/*
 * Plays each scene of six lists on five devices and in two languages, each time in a new Rig, and
 * saves what the stage then shows as a PNG; sheets of the boards follow, one for each map.
 * Photographer keeps one renderer and one texture cache for the whole run, and all its rigs draw
 * through them. An exception ends the run: Shoot puts the picture's name before the message, and
 * main prints it and returns 1.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "gallery/board_sheet.h"
#include "gallery/scenes.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

constexpr std::array kDevices = {kDesktop, kPhone, kPhoneUpright, kTablet, kTabletUpright};
constexpr int kLongestSide = 1400;

// Every picture starts the game anew; this spares it from decoding the same atlases each time.
class CachingGraphics final : public Graphics {
 public:
  explicit CachingGraphics(Graphics& real) : real_(real) {}

  std::shared_ptr<const Texture> LoadTexture(const std::string& file) override {
    // The lookup inserts a null entry for a new file. If loading throws, that null stays behind
    // and the next request tries again.
    auto& texture = textures_[file];
    if (!texture) texture = real_.LoadTexture(file);
    return texture;
  }
  void Prefetch(const std::string&) override {}
  std::shared_ptr<const Texture> DecodeTexture(std::string_view bytes) override { return real_.DecodeTexture(bytes); }
  void Draw(const DrawList& list, const Viewport& viewport, int height) override { real_.Draw(list, viewport, height); }
  std::size_t TextureBytes() const override { return real_.TextureBytes(); }

 private:
  Graphics& real_;
  std::map<std::string, std::shared_ptr<const Texture>> textures_;
};

class Photographer {
 public:
  explicit Photographer(std::string folder) : folder_(std::move(folder)) {}

  // Writes <scene>-<device>-<language>.png, if that name contains `only`.
  void Shoot(const Scene& scene, const TestDevice& device, const char* language, const std::string& only) {
    const std::string name = fmt::format("{}-{}-{}", scene.name, device.name, language);
    // The filter comes before the Rig is built, so a skipped picture costs no game start. With no
    // filter given, the search matches at position 0 and each name passes.
    if (name.find(only) == std::string::npos) return;
    Rig rig(&graphics_);
    // Device and language have to be set before play, because it is the scene that starts the
    // game.
    rig.UseDevice(device);
    rig.platform.device.language = language;
    try {
      scene.play(rig);
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
    const int long_side = std::max(device.width, device.height);
    const int shown = std::min(long_side, kLongestSide);
    // Multiplying before dividing keeps the integer division from losing the ratio: 2800 by 1500
    // becomes 1400 by 750. A device whose longer side is 1400 or less keeps its size, as shown
    // then equals long_side.
    renderer_.Capture(rig.stage(), device.width * shown / long_side, device.height * shown / long_side)
        .SavePng(fmt::format("{}/{}.png", folder_, name));
  }

  // Writes boards-map_<number>.png for each map, if that name contains `only`.
  void ShootBoards(const std::string& only) {
    Rig rig(&graphics_);
    rig.Start();
    for (int map = 0; map < Config::locs->MapCount(); ++map) {
      const std::string name = fmt::format("boards-map_{}", map + 1);
      if (name.find(only) == std::string::npos) continue;
      CaptureBoardSheet(renderer_, map).SavePng(fmt::format("{}/{}.png", folder_, name));
    }
  }

 private:
  std::string folder_;
  OffscreenRenderer renderer_{TORVANE_ASSETS_DIR};
  // Must stay below renderer_: members are built in the order of declaration, and this one holds a
  // reference to the renderer's graphics.
  CachingGraphics graphics_{renderer_.graphics()};
};

int Run(int argc, char** argv) {
  std::string folder = "build/gallery";
  std::string only;
  CLI::App cli("Renders every screen and window on five devices and in both languages");
  cli.add_option("--out", folder, "The folder to write to")->capture_default_str();
  cli.add_option("only", only, "Render just the pictures whose names contain this");
  // On --help or a bad argument this macro returns from Run with the parser's exit code, before
  // anything is rendered.
  CLI11_PARSE(cli, argc, argv);

  Photographer photographer(folder);
  for (const auto scenes : {TitleScenes, MapScenes, LevelScenes, TutorialScenes, SpinAndBankScenes, UpgradeScenes}) {
    for (const Scene& scene : scenes()) {
      for (const TestDevice& device : kDevices) {
        for (const char* language : {"en", "ru"}) photographer.Shoot(scene, device, language, only);
      }
    }
  }
  photographer.ShootBoards(only);
  return 0;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) try { return torvane::Run(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "torvane-gallery: %s\n", error.what());
  return 1;
}
