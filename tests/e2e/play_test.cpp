/*
 * Plays the built game in a window, against a real server and without one, and checks what ends up
 * in the save file and the server's records. Player does the tapping, while the fixture reads the
 * game's database directly to learn whether the level is won. Both launches of a test share one
 * save folder, which is how progress can outlast a killed program.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "e2e/player.h"
#include "platform/sqlite/database.h"
#include "shell/save_store.h"

namespace torvane {
namespace {

constexpr const char* kGame = TORVANE_BIN_DIR "/torvane";
constexpr const char* kServer = TORVANE_BIN_DIR "/torvane-server";

class RealProgram : public testing::Test {
 protected:
  void Launch(std::vector<std::string> command, const std::string& sound_driver) {
    command.insert(command.end(), {"--save-dir", folder_.path()});
    // The GL driver is unloaded with the window, and its globals would then count as leaks.
    player_.Launch(std::move(command), {"SDL_AUDIODRIVER=" + sound_driver, "ASAN_OPTIONS=detect_leaks=0"});
  }

  void WinTheFirstLevel() {
    player_.Tap("START", "lev_1");
    player_.Tap("lev_1", "yes");
    player_.Tap("yes", "mascot");
    player_.WinLevel([this] { return SavedProgress().stars > 0; });
    player_.Tap("victory_map", "lev_2");
  }

  // Of the first level, as the file has it now.
  LevelProgress SavedProgress() const {
    FakeStore store;
    const char* file = Config::platform == TargetPlatform::kIos ? "Pondrix76.db" : "Pondrix77.db";
    for (const auto& row : Database(folder_ / file).Run("SELECT key, value FROM kv")) store.Preset(row[0], row[1]);
    return SaveStore(store).Read(key::kMapSave).value().at(0).at(0);
  }

  void ExpectACleanExit() {
    EXPECT_EQ(player_.window().program().ExitStatus(), 0);
    EXPECT_EQ(player_.window().program().Errors(), "");
  }

  // Declared before the player and therefore destroyed after it, so the folder outlives the
  // program that writes to it.
  TempFolder folder_;
  Player player_;
};

TEST_F(RealProgram, AWinOutlastsAKillAndReachesTheServer) {
  // Port 0 lets the system pick a free port; the server's first line of output tells which URL it
  // got.
  Process server({kServer, "--port", "0", "--db", folder_ / "server.db"});
  const std::string url = server.FirstLine();
  const std::vector<std::string> command = {kGame, "--server", url, "--social", url + "/social"};
  const auto wait_for_record = [this](const std::string& action, const std::string& info) {
    Database records(folder_ / "server.db");
    WaitFor("the server's record of " + action, [&] {
      return !records.Run("SELECT 1 FROM statistics WHERE action = ? AND info LIKE ?", {action, info}).empty();
    });
  };

  Launch(command, "dummy");
  wait_for_record("Install", "%");
  WinTheFirstLevel();
  const LevelProgress won = SavedProgress();
  // Without a wildcard, LIKE asks for exactly the score that the save file holds.
  wait_for_record("winLevel", std::to_string(won.score));
  player_.Resize(480, 960);
  player_.See("lev_2");
  // SIGKILL cannot be caught, so the program gets no chance to save on its way out: the win must
  // already be on disk. The status is 128 + 9 = 137.
  player_.window().program().Signal(SIGKILL);
  ASSERT_EQ(player_.window().program().ExitStatus(), 128 + SIGKILL);

  Launch(command, "dummy");
  wait_for_record("Launch", "%");
  player_.Tap("START", "lev_2");
  player_.Tap("lev_2", "yes");
  player_.Resize(kDesktop.width, kDesktop.height);
  player_.See("yes");
  player_.window().Close();
  ExpectACleanExit();
  // Opening the second level and closing the window must leave the first level's progress as it
  // was.
  EXPECT_EQ(SavedProgress(), won);
}

TEST_F(RealProgram, PlaysWithoutServerOrSoundDevice) {
  Launch({kGame}, "no such device");
  WinTheFirstLevel();
  // Unhandled, SIGTERM would end the process by signal; status 0 shows that the program shuts down
  // by itself.
  player_.window().program().Signal(SIGTERM);
  ExpectACleanExit();
}

}  // namespace
}  // namespace torvane
