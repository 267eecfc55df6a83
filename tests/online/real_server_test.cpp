/*
 * Plays whole game installs against a local server over real HTTP and checks what outlives a
 * restart of either side. The fixture copies the site into a temporary folder and starts the
 * server on that copy, which tests then edit. Each test drives its Install objects by taps and
 * restarts and calls Settle() before it judges what the network did. The installs share the static
 * Config state, so a test that uses two of them keeps what it needs from the first before it ends.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "online/services_fixture.h"
#include "platform/social/social_client.h"
#include "platform/sqlite/database.h"
#include "server/local_server.h"
#include "support/level_play.h"
#include "support/real_http.h"
#include "support/temp_folder.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The whole game on one device, with real sockets between it and the server.
struct Install {
  Install(const std::string& server_url, std::uint64_t seed)
      : social(server_url + "/social", network.client, login, network.dispatcher) {
    game.platform.app.server_url = server_url;
    game.platform.random_seed = seed;
    game.Start();
    network.Settle();
  }

  void LogInOnTitle() {
    game.Wait();
    game.Tap("fb");
    network.Settle();
    game.Wait();
  }

  // The bot may need more than one try.
  bool Win(int level) {
    for (int attempt = 1; attempt <= 5; ++attempt) {
      game.OpenLevel(level);
      const bool won = PlayToEnd(game, attempt);
      network.Settle();
      if (won) return true;
    }
    return false;
  }

  // The order of these members matters: social takes network and login, and game takes network and
  // social. Each is built after what it refers to and destroyed before it.
  RealHttp network;
  FakeStores login;
  SocialClient social;
  Rig game{nullptr, RealNetwork{network.client, social, network.dispatcher}};
};

class RealServerTest : public testing::Test {
 protected:
  RealServerTest() {
    std::filesystem::copy(TORVANE_SITE_DIR, options_.site_dir, std::filesystem::copy_options::recursive);
    // The port that the first server got goes back into options_, so that a later
    // emplace(options_) listens at the address the installs already hold.
    options_.port = server_.emplace(options_).port();
  }

  // The file is read and edited in full before the stream opens it, because opening truncates it.
  // Replaced() throws if the text is missing, so an edit that no longer matches ends the test
  // instead of passing unnoticed.
  void EditConfig(const std::string& file, const std::string& from, const std::string& to) const {
    const std::string folder = options_.site_dir + "/Torvane/config/config_1_5_10/";
    const std::string edited = Replaced(FolderAssets(folder).Read(file), from, to);
    std::ofstream(folder + file) << edited;
  }

  TempFolder folder_;
  ServerOptions options_{.db_file = folder_ / "server.db", .site_dir = folder_ / "site"};
  std::optional<LocalServer> server_;
};

TEST_F(RealServerTest, ANewerDataVersionIsLiveAtOnceAndSurvivesARestart) {
  EditConfig("data_version.xml", R"(num="1")", R"(num="2")");
  EditConfig("main_data.xml", R"(cd_time="1800")", R"(cd_time="600")");
  EditConfig("main_data.xml", "</en>", R"(<string id="news" text="Fresh &amp; new"/></en>)");
  Install install(server_->url(), 1);
  install.game.OpenMap();
  install.network.Settle();
  EXPECT_EQ(Config::locs->cd_time, 600);
  EXPECT_EQ(Config::Text("news"), "Fresh & new");
  install.game.RunSeconds(2);
  EXPECT_TRUE(install.game.CanTap("advert"));

  // With the server gone, the values below can only come from what the install saved itself.
  server_.reset();
  install.game.Pause();
  install.game.Restart();
  EXPECT_EQ(Config::data_version, 2);
  EXPECT_EQ(Config::locs->cd_time, 600);
  EXPECT_EQ(Config::Text("news"), "Fresh & new");
}

TEST_F(RealServerTest, StatisticsMadeWhileTheServerWasDownArriveLater) {
  // The address is taken first, since server_ is empty after the reset.
  const std::string url = server_->url();
  server_.reset();
  Install install(url, 1);
  install.game.Restart();
  install.network.Settle();
  // The two are "Install" from the first start and "Launch" from the restart. The second restart
  // adds the third row found below.
  EXPECT_EQ(Config::pockets.size(), 2U);

  server_.emplace(options_);
  install.game.Restart();
  install.network.Settle();
  EXPECT_THAT(Database(options_.db_file).Run("SELECT action, user FROM statistics ORDER BY rowid"),
              ElementsAre(ElementsAre("Install", Config::device_id), ElementsAre("Launch", Config::device_id),
                          ElementsAre("Launch", Config::device_id)));
  EXPECT_EQ(install.game.Saved("pockets"), "[]");
}

TEST_F(RealServerTest, LevelsWonOnOneInstallComeBackOnAnotherAfterLogin) {
  std::vector<LevelProgress> won;
  {
    Install first(server_->url(), 1);
    ASSERT_TRUE(first.Win(1));
    first.game.Restart();
    first.LogInOnTitle();
    ASSERT_TRUE(first.Win(2));
    won = Config::map_save.at(0);
  }
  // A new server on the same database file shows that the progress was stored and not just held in
  // memory.
  server_.reset();
  server_.emplace(options_);

  Install second(server_->url(), 2);
  // If the second install already had the same progress, the comparison after its login would
  // prove nothing.
  ASSERT_NE(Config::map_save.at(0), won);
  second.LogInOnTitle();
  EXPECT_THAT(second.game.Windows(), Contains("progress_upgraded"));
  second.game.Restart();
  EXPECT_EQ(Config::map_save.at(0), won);
  // Rows count from 0, so won[1] is level 2 and won[2] is level 3, which winning level 2 opened.
  EXPECT_TRUE(won[1].stars > 0 && won[2].open);
}

}  // namespace
}  // namespace torvane
