/*
 * Launches the game on real save files while the disk counts as full, and checks that play goes on
 * and that the coins reach the file once there is room. The fixture fakes each platform service
 * except the stores. A test saves an earlier game or skips that, fills the disk, launches, earns
 * coins, frees the disk and deactivates the game, which is the step that has to write; then it
 * reads the file back through new stores.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "app/game_screens.h"
#include "platform/sqlite/sqlite_stores.h"
#include "shell/coins.h"
#include "shell/demo_mobile.h"
#include "shell/game.h"
#include "shell/save_store.h"
#include "support/fake_platform.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kMainStore = "Pondrix77";

// The game on real save files in a folder of its own, on a disk that the test fills and empties.
class FullDiskLaunch : public testing::Test {
 protected:
  // The stores live only inside this function, so they are gone before Launch opens the same
  // folder.
  void SaveCoins(int coins) {
    SqliteStores earlier(folder_.path(), save_log_);
    SaveStore main(earlier.Open(kMainStore));
    main.Write(key::kCoins, coins);
    ASSERT_TRUE(main.Flush());
  }

  std::optional<int> SavedCoins() {
    SqliteStores later(folder_.path(), save_log_);
    return SaveStore(later.Open(kMainStore)).Read(key::kCoins);
  }

  // Reads the raw file, so that a test can tell an untouched save from one rewritten with equal
  // values.
  std::string SavedBytes() const { return FolderAssets(folder_.path()).Read(std::string(kMainStore) + ".db"); }

  void Launch() {
    stores_.emplace(folder_.path(), save_log_);
    FakePlatform& fake = device_;
    platform_.emplace(Platform{.graphics = fake.graphics,
                               .audio = fake.audio,
                               .clock = fake.clock,
                               .assets = fake.assets,
                               .stores = *stores_,
                               .http = fake.http,
                               .pictures = fake.pictures,
                               .social = fake.social,
                               .notifications = fake.notifications,
                               .attribution = fake.attribution,
                               .browser = fake.browser,
                               .log = fake.log,
                               .dispatcher = fake.dispatcher,
                               .device = fake.platform.device,
                               .app = fake.platform.app,
                               .random_seed = fake.platform.random_seed});
    game_.emplace(*platform_, GameScreens());
    game_->Resize(platform_->device.screen_width, platform_->device.screen_height);
    game_->Activate();
    Run(120);
  }

  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) game_->Step();
  }

  // Ends the process without the flush that quitting makes.
  void Kill() {
    // Taken down in the reverse order of Launch, since the game was built on the platform and the
    // platform on the stores.
    game_.reset();
    platform_.reset();
    stores_.reset();
  }

  FullDisk disk_;
  TempFolder folder_;
  FakeLog save_log_;
  FakePlatform device_;
  std::optional<SqliteStores> stores_;
  std::optional<Platform> platform_;
  std::optional<Demo_Mobile> game_;
};

TEST_F(FullDiskLaunch, PlaysFromTheSaveAndSavesWhatWaitsOnceThereIsRoom) {
  SaveCoins(42);
  const std::string saved = SavedBytes();
  disk_.full = true;

  Launch();
  EXPECT_EQ(Config::coins, 42);
  ASSERT_TRUE(Config::menu);
  Config::main->CreateDark("destroy_menu");
  Run(120);
  ASSERT_TRUE(Config::map);
  AddCoins(5);
  // Leaving and returning with the disk still full must neither add a second line to the log nor
  // change a byte of the file.
  game_->Deactivate();
  game_->Activate();
  EXPECT_THAT(save_log_.lines, ElementsAre(HasSubstr("progress cannot be saved")));
  EXPECT_EQ(SavedBytes(), saved);

  disk_.full = false;
  game_->Deactivate();
  Kill();
  // 42 saved plus 5 earned gives 47. Kill made no flush, so the write must have come before it,
  // once the disk had room.
  EXPECT_EQ(SavedCoins(), 47);
  EXPECT_EQ(save_log_.lines.size(), 1U);
}

TEST_F(FullDiskLaunch, StartsAfreshWithoutASave) {
  disk_.full = true;
  Launch();
  const int start_coins = Config::coins;
  EXPECT_GT(start_coins, 0);
  AddCoins(5);
  EXPECT_THAT(save_log_.lines, ElementsAre(HasSubstr("progress cannot be saved")));

  disk_.full = false;
  game_->Deactivate();
  Kill();
  EXPECT_EQ(SavedCoins(), start_coins + 5);
}

}  // namespace
}  // namespace torvane
