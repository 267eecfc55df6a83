/*
 * Starts the desktop game: it fills in default options, lets the command line override them, then
 * builds the platform and the game on top of it and runs them. Help and version requests end early
 * with the library's own exit code. Every other standard exception, a bad option included, reaches
 * main, which prints it to stderr and returns 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/game_screens.h"
#include "build_settings.h"
#include "platform/desktop/desktop.h"
#include "platform/http.h"
#include "shell/demo_mobile.h"

namespace torvane {
namespace {

// Drops all trailing slashes, so an address has one form however it was typed.
std::string TrimWebAddress(std::string url) {
  if (!IsWebAddress(url)) throw CLI::ValidationError("not an http or https address: " + url);
  while (url.ends_with('/')) url.pop_back();
  return url;
}

void DescribeOptions(CLI::App& cli, DesktopOptions& options) {
  const auto set_size = [&options](const std::pair<int, int>& size) { std::tie(options.width, options.height) = size; };
  // The delimiter splits 1280x720 into 1280 and 720, and the range check applies to each number.
  cli.add_option_function<std::pair<int, int>>("--size", set_size, "The window's size in pixels (1176x640)")
      ->delimiter('x')
      ->check(CLI::Range(160, 8192))
      ->option_text("WxH");
  cli.add_option("--dpi", options.dpi, "The screen's density (the display's)")
      ->check(CLI::Range(24, 1200))
      ->option_text("N");
  cli.add_option("--language", options.language, "The device's language, such as en or ru (the locale's)")
      ->option_text("CODE");
  cli.add_option("--save-dir", options.save_dir, "Where the saves are kept (the per-user folder)")->option_text("DIR");
  // The transform runs before the value is stored, so the options only ever receive a checked and
  // trimmed address from the command line.
  cli.add_option("--server", options.app.server_url, "The game server")->transform(TrimWebAddress)->option_text("URL");
  cli.add_option("--social", options.social_url, "The social network")->transform(TrimWebAddress)->option_text("URL");
  cli.set_version_flag("--version", "Torvane " + options.app.version);
}

int Run(int argc, char** argv) {
  // The parser writes straight into this object, so whatever is set here stands unless an option
  // replaces it. The version has to be set before DescribeOptions, which builds the version text
  // from it.
  DesktopOptions options{
      .title = "Torvane",
      .app = {.id = std::string(BuildSettings::kApplicationId), .version = std::string(BuildSettings::kVersion)},
      .first_pictures = {"common_atlas.png", "title_atlas.png"},
      .verbose = BuildSettings::kDebug != 0};
  CLI::App cli("Torvane, a match-3 voyage between garden islands");
  DescribeOptions(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& help_or_version) {
    // The library reports help and version by throwing, and exit prints the text that was asked
    // for.
    return cli.exit(help_or_version);
  }

  Desktop desktop(options);
  // Declared after the desktop so that it is destroyed first, since it is built on the desktop's
  // platform.
  Demo_Mobile game(desktop.platform(), GameScreens());
  desktop.Run(game);
  return 0;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) try { return torvane::Run(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "torvane: %s\n", error.what());
  return 1;
}
