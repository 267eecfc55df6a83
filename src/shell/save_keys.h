#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// One row of the progress table.
struct LevelProgress {
  bool open = false;
  int stars = 0;
  int score = 0;  // Of the latest win, not the best.

  bool operator==(const LevelProgress&) const = default;
};

// Indexed [map][level], from 0. It may be shorter or longer than the game data; see shell/progress.h.
using ProgressTable = std::vector<std::vector<LevelProgress>>;

// A number for each booster, gate or post, by id.
using CountTable = std::map<std::string, int, std::less<>>;

// What is remembered of a timed offer.
struct OfferRecord {
  bool showed = false;
  std::int64_t started_time = 0;  // Whole seconds since the epoch.
};
using OfferTable = std::map<std::string, OfferRecord, std::less<>>;

// A statistics record.
struct Pocket {
  std::optional<std::string> level;
  std::string time;
  std::string action;
  std::string info;

  bool operator==(const Pocket&) const = default;
};

// The name of a stored value, and its type.
template <typename T>
struct SaveKey {
  std::string_view name;
};

// Everything the game saves. Zero, false and the empty text read as absent, which explains the odd encodings.
namespace key {

inline constexpr SaveKey<int> kHearts{"hearts"};  // The hearts plus one.
inline constexpr SaveKey<std::int64_t> kHeartsTime{"hearts_time"};
inline constexpr SaveKey<bool> kHeartless{"heartless"};
inline constexpr SaveKey<bool> kBuyer{"buyer"};
inline constexpr SaveKey<int> kCoins{"coins"};
inline constexpr SaveKey<CountTable> kBuffSave{"buffSave"};  // -1: none left. Absent or 0: never given.

inline constexpr SaveKey<ProgressTable> kMapSave{"mapSave"};
inline constexpr SaveKey<int> kRemMap{"rem_map"};
inline constexpr SaveKey<int> kCurResult{"cur_result"};
inline constexpr SaveKey<int> kNextStep{"next_step"};
inline constexpr SaveKey<int> kPlayerX{"player_x"};
inline constexpr SaveKey<int> kPlayerY{"player_y"};
inline constexpr SaveKey<CountTable> kWallSave{"wallSave"};  // -1: seen. 1: opened.
inline constexpr SaveKey<int> kWastedHearts{"wasted_hearts"};
inline constexpr SaveKey<int> kLooseCnt{"loose_cnt"};
inline constexpr SaveKey<int> kGameCnt{"game_cnt"};

inline constexpr SaveKey<int> kStartGift{"d15gh"};  // Above 4 until the gift is given, then 3.
inline constexpr SaveKey<int> kRated{"rated"};      // 1 once the prompt has been offered.
inline constexpr SaveKey<OfferTable> kPats{"pats"};
inline constexpr SaveKey<CountTable> kPostSave{"postSave"};  // 1: offered.
inline constexpr SaveKey<bool> kPostWait{"post_wait"};
inline constexpr SaveKey<bool> kPostGifted{"post_gifted"};
inline constexpr SaveKey<std::int64_t> kPostTime{"post_time"};
inline constexpr SaveKey<std::int64_t> kSpinTime{"spin_time"};

inline constexpr SaveKey<int> kLang{"lang"};
inline constexpr SaveKey<int> kSound{"sound"};  // 1: on. -1: off.
inline constexpr SaveKey<int> kMusic{"music"};
inline constexpr SaveKey<int> kTrackChange{"track_change"};

inline constexpr SaveKey<int> kSession{"session"};
inline constexpr SaveKey<std::string> kDeviceId{"device_id"};
inline constexpr SaveKey<std::string> kDeviceType{"device_type"};
inline constexpr SaveKey<int> kFirstTime{"first_time"};
inline constexpr SaveKey<int> kBugChecked{"bug_checked"};
inline constexpr SaveKey<std::string> kFbId{"fb_id"};
inline constexpr SaveKey<std::string> kFbIcon{"fb_icon"};
inline constexpr SaveKey<std::vector<Pocket>> kPockets{"pockets"};
inline constexpr SaveKey<int> kDataVersion{"data_version"};

inline constexpr SaveKey<std::vector<int>> kUpgradeSave{"upgradeSave"};
inline constexpr SaveKey<int> kCoinsTotal{"coins_total"};

// The data store's three XML documents.
inline constexpr SaveKey<std::string> kLocs{"locs"};
inline constexpr SaveKey<std::string> kLangRu{"lang_ru"};
inline constexpr SaveKey<std::string> kLangEn{"lang_en"};

}  // namespace key
}  // namespace torvane
