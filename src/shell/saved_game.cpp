/*
 * Fills Config at start-up from saved values, with defaults for what is absent or fails.
 * LoadGameData must run before LoadSavedGame, which takes the starting coins, the spin settings
 * and the map sizes from Config::locs.
 */
#include "shell/saved_game.h"

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "shell/config.h"
#include "shell/progress.h"

namespace torvane {
namespace {

constexpr int kEmbeddedVersion = 1;

bool AdoptDownloadedData() {
  const SaveStore& store = *Config::data_so;
  const auto locs = store.Read(key::kLocs);
  // Without this document the stored strings are ignored too; with it, a missing language takes
  // its embedded text.
  if (!locs) return false;
  const auto ru = store.Read(key::kLangRu);
  const auto en = store.Read(key::kLangEn);
  try {
    Config::AdoptGameData(*locs, ru ? *ru : Config::GetDefaultRu(), en ? *en : Config::GetDefaultEn());
    return true;
  } catch (const DataError& error) {
    Config::services->log.Write(std::string("The stored game data gives way to the embedded data: ") + error.what());
    return false;
  }
}

}  // namespace

void LoadLanguage() {
  // A number that matches neither language counts as no choice, and the one picked from the device
  // is saved in its place.
  const auto stored = static_cast<Language>(Config::my_so->Read(key::kLang).value_or(0));
  if (stored == Language::kRussian || stored == Language::kEnglish) {
    Config::lang = stored;
    return;
  }
  Config::lang = Config::services->device.language == "ru" ? Language::kRussian : Language::kEnglish;
  Config::my_so->Write(key::kLang, static_cast<int>(Config::lang));
  Config::my_so->Flush();
}

void LoadGameData() {
  if (AdoptDownloadedData()) return;
  Config::AdoptGameData(Config::GetDefaultLocs(), Config::GetDefaultRu(), Config::GetDefaultEn());
  // Replaces the version left by data that is not in use, since LoadSavedGame would otherwise
  // adopt that number.
  Config::my_so->Write(key::kDataVersion, kEmbeddedVersion);
}

// In the order in which a new install writes its defaults.
void LoadSavedGame() {
  SaveStore& store = *Config::my_so;
  AdoptRemMap();
  Config::cur_map = Config::rem_map;
  Config::gifted = store.Adopt(key::kStartGift, 5) <= 4;
  // A stored 0 would read as absent, so -1 stands for a prompt not yet offered.
  Config::rated = store.Adopt(key::kRated, -1) == 1;
  Config::cur_result = store.Adopt(key::kCurResult, 1);
  Config::wasted_hearts = store.Adopt(key::kWastedHearts, 0);
  Config::post_wait = store.Adopt(key::kPostWait, false);
  store.Bind(key::kPats, Config::pats);
  Config::post_gifted = store.Adopt(key::kPostGifted, false);
  Config::coins = std::max(store.Adopt(key::kCoins, Config::locs->start_coins), 0);
  Config::loose_cnt = store.Adopt(key::kLooseCnt, 0);
  Config::spin_cost = Config::locs->daily_spin.coin_cost;
  Config::spin_cd = Config::locs->spin_cd;
  Config::post_time = store.Read(key::kPostTime).value_or(0);
  Config::fb_id = store.Read(key::kFbId).value_or("");
  Config::fb_icon = store.Read(key::kFbIcon).value_or("");
  Config::buyer = store.Adopt(key::kBuyer, false);
  Config::heartless = store.Adopt(key::kHeartless, false);
  Config::data_version = store.Adopt(key::kDataVersion, kEmbeddedVersion);
  // Both copies come before Bind, which replaces map_save if a table is stored; assigning
  // afterwards would wipe out the player's progress. MapProgress fills empty maps from
  // map_save_origin.
  Config::map_save = Config::map_save_origin = Config::CreateMapSaveOrigin();
  store.Bind(key::kMapSave, Config::map_save);
  MapProgress(0).front().open = true;  // However damaged the table, there is a level to play.
  store.Bind(key::kPostSave, Config::post_save);
  store.Flush();
}

}  // namespace torvane
