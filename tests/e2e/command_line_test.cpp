/*
 * Runs the real program with bad options, displays, folders or assets, and checks that each
 * failure ends in status 1 and one line of error that names the cause. The fixture builds a
 * private program folder for each test, Start launches from it in a controlled environment, and
 * ExpectOneLineAbout judges the finished process. Help and version are checked to work without a
 * display.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "build_settings.h"
#include "support/virtual_display.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs a copy of the program beside links to its assets, which a test can take away.
class CommandLine : public testing::Test {
 protected:
  CommandLine() {
    fs::copy_file(TORVANE_BIN_DIR "/torvane", folder_ / "torvane");
    // A real folder with one link per asset: renaming a link hides that asset from this copy alone
    // and leaves the original where it is.
    fs::create_directory(folder_ / "assets");
    for (const fs::path& asset : fs::directory_iterator(TORVANE_ASSETS_DIR)) {
      fs::create_symlink(asset, folder_ / "assets" / asset.filename());
    }
  }

  Process Start(std::vector<std::string> arguments, std::vector<std::string> environment = {}) const {
    arguments.insert(arguments.begin(), folder_ / "torvane");
    // These defaults go behind the caller's entries, so a DISPLAY given by a test stands ahead of
    // the bare name here.
    environment.insert(environment.end(), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                                           "XDG_DATA_HOME=" + folder_ / "user", "ASAN_OPTIONS=detect_leaks=0"});
    return Process(std::move(arguments), environment);
  }

  static void ExpectOneLineAbout(const std::string& subject, Process program) {
    EXPECT_EQ(program.ExitStatus(), 1) << subject;
    const std::string errors = program.Errors();
    EXPECT_THAT(errors, testing::AllOf(testing::StartsWith("torvane: "), HasSubstr(subject)));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_EQ(program.Output(), "");
  }

  TempFolder folder_;
};

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
  Process help = Start({"--help"});
  EXPECT_EQ(help.ExitStatus(), 0);
  for (const char* option : {"--size", "--dpi", "--language", "--save-dir", "--server", "--social", "--version"}) {
    EXPECT_THAT(help.Output(), HasSubstr(option));
  }
  Process version = Start({"--version"});
  EXPECT_EQ(version.ExitStatus(), 0);
  EXPECT_EQ(version.Output(), "Torvane " + std::string(BuildSettings::kVersion) + "\n");
}

TEST_F(CommandLine, NamesABadOption) {
  // The first argument is the option itself, and the error has to name it. The cases cover an
  // unknown option, a missing value, a size without a height, an empty size, a number that is none
  // and a URL of the wrong scheme.
  const std::vector<std::vector<std::string>> cases = {
      {"--cheat"},      {"--size", "wide"}, {"--size", "640"},          {"--size", "0x0"},
      {"--dpi", "nan"}, {"--dpi"},          {"--server", "file:///etc"}};
  for (const auto& arguments : cases) ExpectOneLineAbout(arguments.front(), Start(arguments));
}

TEST_F(CommandLine, SaysThatThereIsNoDisplay) {
  ExpectOneLineAbout("no display", Start({}));
  ExpectOneLineAbout("no display", Start({}, {"DISPLAY=/no/such/socket:0"}));
}

// /dev/null is a file, so no folder can be made below it, not even by root. The display is there
// so that its absence is not what gets reported.
TEST_F(CommandLine, NamesASaveFolderThatCannotBeWritten) {
  const VirtualDisplay display;
  ExpectOneLineAbout("/dev/null/saves", Start({"--save-dir", "/dev/null/saves"}, display.Environment()));
  ExpectOneLineAbout("save folder", Start({}, {display.Environment().front(), "XDG_DATA_HOME=/dev/null"}));
}

TEST_F(CommandLine, NamesAMissingAsset) {
  const VirtualDisplay display;
  for (const std::string asset : {"assets/title_atlas.png", "assets/locs.xml", "assets/font.xml", "assets"}) {
    fs::rename(folder_ / asset, folder_ / "aside");
    ExpectOneLineAbout(asset, Start({}, display.Environment()));
    // Put back before the next round, so that each run misses just one thing. The last round takes
    // away the whole folder.
    fs::rename(folder_ / "aside", folder_ / asset);
  }
}

}  // namespace
}  // namespace torvane
