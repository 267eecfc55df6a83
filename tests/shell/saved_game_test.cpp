/*
 * Checks what the game writes to its stores and what it reads back at the next start. Tests put
 * raw values in place with Preset or StoreDownload, and Start or Restart loads them into Config. A
 * Restart keeps only what was flushed, so it stands for a killed process. Downloaded game data
 * lives in a store of its own, while its version number sits in the main one.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "shell/booster_stock.h"
#include "shell/coins.h"
#include "shell/progress.h"
#include "shell/rewards.h"
#include "support/rig.h"

namespace torvane {
namespace {

// Changes the first match only. The text has to contain from: otherwise find gives npos and
// replace throws std::out_of_range, so the test stops instead of running on unedited data.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
}

// Stores the embedded game data, with another cooldown and another loading text, as a download of version 7 would
// have.
void StoreDownload(Rig& rig, const std::string& cd_time) {
  std::string locs = rig.assets.Read("locs.xml");
  Replace(locs, R"(cd_time="1800")", "cd_time=\"" + cd_time + '"');
  std::string en = rig.assets.Read("lang_en.xml");
  Replace(en, R"(text="Loading...")", R"(text="Sailing...")");
  SaveStore data(rig.stores.Open("Pondrix77Data"));
  data.Write(key::kLocs, locs);
  data.Write(key::kLangEn, en);
  data.Flush();
  rig.Preset("data_version", "7");
}

TEST(SavedGame, AFreshInstallStoresExactlyItsDefaults) {
  Rig rig;
  rig.Start();

  std::map<std::string, std::string> saved(rig.store().flushed.begin(), rig.store().flushed.end());
  // A level is saved as open, stars, score: the first one starts open, the second closed.
  EXPECT_THAT(saved["mapSave"], testing::StartsWith("[[[1,0,0],[0,0,0],"));
  EXPECT_EQ(Config::map_save, Config::CreateMapSaveOrigin());
  // Moving by whole periods of 1,800,000 ms leaves the remainder alone, so this holds whatever the
  // rig's clock shows.
  EXPECT_EQ(std::stoll(saved["hearts_time"]) % 1'800'000, 5) << "the first activation moves it by whole periods";
  for (const char* checked : {"mapSave", "hearts_time"}) saved.erase(checked);
  for (const char* titles : {"pockets", "device_id", "device_type", "first_time", "bug_checked", "sound"}) {
    saved.erase(titles);
  }
  // hearts is saved one above the count, so 6 is the full stock of five.
  const std::map<std::string, std::string> defaults = {
      {"lang", "2"},          {"hearts", "6"},          {"music", "1"},      {"rem_map", "1"},
      {"d15gh", "5"},         {"rated", "-1"},          {"cur_result", "1"}, {"wasted_hearts", "0"},
      {"post_wait", "false"}, {"post_gifted", "false"}, {"pats", "{}"},      {"postSave", "{}"},
      {"coins", "1"},         {"loose_cnt", "0"},       {"buyer", "false"},  {"heartless", "false"},
      {"session", "1"},       {"data_version", "1"}};
  // The maps are compared whole, so a newly saved key fails here until it is listed above.
  EXPECT_EQ(saved, defaults);
  EXPECT_TRUE(rig.stores.Open("Pondrix77Data").flushed.empty()) << "embedded data must not go stale in a save";
}

TEST(SavedGame, TheDevicesLanguageCountsOnlyAtTheFirstStart) {
  Rig rig;
  rig.platform.device.language = "ru";
  rig.Start();
  rig.platform.device.language = "en";
  // The first start saved Russian, and from then on the saved choice wins over the device.
  rig.Restart();
  EXPECT_EQ(Config::lang, Language::kRussian);
  EXPECT_EQ(Config::strings, Config::lang_ru);
}

TEST(SavedGame, TablesEditedInPlaceGoWithAnyLaterFlush) {
  Rig rig;
  rig.Start();
  Config::map_save[0][0] = {.open = true, .stars = 2, .score = 4500};
  // 4,000,000,000 does not fit a signed 32-bit integer, so this also checks the width of the saved
  // time.
  Config::pats["action_1"] = {.showed = true, .started_time = 4'000'000'000};
  // Adding coins flushes the store and takes the two edits above along. The edit below comes too
  // late and is lost.
  AddCoins(10);
  Config::map_save[0][1].open = true;

  rig.Restart();
  EXPECT_EQ(Config::map_save[0][0], (LevelProgress{true, 2, 4500}));
  EXPECT_EQ(Config::pats["action_1"].started_time, 4'000'000'000);
  EXPECT_FALSE(Config::map_save[0][1].open) << "changed after the last flush";
}

TEST(SavedGame, EveryGrantSurvivesAKill) {
  Rig rig;
  rig.Preset("hearts", "1");
  // With the present as origin no period has passed, so the start adds no heart to the saved 1,
  // which means none.
  rig.Preset("hearts_time", std::to_string(rig.clock.now_ms));
  rig.Start();
  ASSERT_EQ(Config::hearts, 0);

  const auto grant_and_kill = [&rig](const RewardItem& item) {
    // Nothing pauses the game before the restart, so the grant itself has to flush.
    Grant(item);
    rig.Restart();
  };
  grant_and_kill({.kind = RewardKind::kHearts});
  EXPECT_EQ(Config::hearts, 5);
  grant_and_kill({.kind = RewardKind::kUnlimitedHearts});
  EXPECT_TRUE(Config::heartless);
  grant_and_kill({.kind = RewardKind::kCoins, .cnt = 20});
  EXPECT_EQ(Config::coins, 21);
  grant_and_kill({.kind = RewardKind::kBooster, .booster = BoosterId::kCross, .cnt = 4});
  EXPECT_EQ(BoosterCount(BoosterId::kCross), 4);
  MarkBuyer();
  rig.Restart();
  EXPECT_TRUE(Config::buyer);
}

TEST(SavedGame, NoCoinsReadAsTheStartAmountButNoBoostersStayNone) {
  Rig rig;
  rig.Start();
  ASSERT_TRUE(SpendCoins(1));
  for (int use = 0; use < 3; ++use) ChargeBooster(BoosterId::kSwitch);
  // An empty booster stock is saved as -1 and read back as 0, so adding 6 gives 6 and not 5. Coins
  // have no such mark: a saved 0 reads as the start amount of 1.
  EXPECT_EQ(rig.Saved("buffSave"), R"({"switch":-1})");

  rig.Restart();
  EXPECT_EQ(Config::coins, 1);
  EXPECT_EQ(BoosterCount(BoosterId::kSwitch), 0);
  EXPECT_EQ(PlusBuff(BoosterId::kSwitch), 6);
  EXPECT_EQ(BoosterCount(BoosterId::kSwitch), 6);
}

TEST(SavedGame, UnusableValuesGiveWayWithoutLosingProgress) {
  Rig rig;
  rig.Preset("lang", "9");
  rig.Preset("hearts", "\"six\"");
  rig.Preset("hearts_time", "1e300");
  rig.Preset("coins", "-40");
  rig.Preset("heartless", "1");
  rig.Preset("pats", "[1");
  rig.Preset("rem_map", "99");
  rig.Preset("next_step", "400");
  // The 9 stars are cut to 3. The unreadable second entry keeps its place, so [1,2,50] still
  // belongs to the level at index 2.
  rig.Preset("mapSave", R"([[[1,9,70],"x",[1,2,50]],7])");
  rig.Start();
  AdoptNextStep();

  EXPECT_EQ(Config::lang, Language::kEnglish);
  EXPECT_EQ(Config::hearts, 5);
  EXPECT_EQ(Config::coins, 0);
  EXPECT_FALSE(Config::heartless);
  EXPECT_EQ(Config::cur_map, Config::locs->MapCount());
  // cur_map counts from 1 but LevelCount takes an index from 0. The preset 400 is cut to the index
  // of that map's last level.
  EXPECT_EQ(Config::next_step, Config::locs->LevelCount(Config::cur_map - 1) - 1);
  EXPECT_EQ(ProgressOf(0, 0), (LevelProgress{true, 3, 70}));
  EXPECT_EQ(ProgressOf(0, 2), (LevelProgress{true, 2, 50}));
}

TEST(SavedGame, DownloadedDataIsUsedUnlessItFailsTheCheck) {
  Rig rig;
  StoreDownload(rig, "600");
  rig.Start();
  EXPECT_EQ(Config::locs->cd_time, 600);
  EXPECT_EQ(Config::data_version, 7);
  EXPECT_EQ(Config::Text("loading_text"), "Sailing...");

  // A cooldown of 0 fails the check, and data, strings and version all go back to the embedded
  // ones together.
  StoreDownload(rig, "0");
  rig.Restart();
  EXPECT_EQ(Config::locs->cd_time, 1800);
  EXPECT_EQ(Config::Text("loading_text"), "Loading...") << "the strings go with their data";
  EXPECT_EQ(rig.Saved("data_version"), "1");
  EXPECT_THAT(rig.log.lines, testing::Contains(testing::HasSubstr("cd_time")));
}

TEST(Progress, GrowsWithTheGameData) {
  Rig rig;
  rig.Start();
  const int maps = Config::locs->MapCount();
  const int levels = Config::locs->LevelCount(0);
  rig.EditGameData([](GameData& data) {
    // The map is copied before it gets its extra level, so the new map has the old number of
    // levels and only map 0 has one more.
    data.maps.push_back(data.maps[0]);
    data.maps[0].levels.push_back(data.maps[0].levels[0]);
  });

  EXPECT_EQ(MapProgress(0).at(levels), (LevelProgress{false, 0, 1000}));
  EXPECT_EQ(MapProgress(maps), std::vector<LevelProgress>(levels));
}

}  // namespace
}  // namespace torvane
