#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particle_config.h"
#include "shell/booster_id.h"
#include "shell/level_data.h"
#include "shell/tutorial_data.h"

namespace torvane {

// kUnknown is a kind that a newer server knows and this game does not. Such an item is kept where it stands in its
// list, grants nothing and is left out of every row and notice; only a prize of the daily spin can still be drawn and
// shown in its box.
enum class RewardKind { kCoins, kHearts, kUnlimitedHearts, kBooster, kUnknown };

// One thing that a gift, an offer or a prize gives.
struct RewardItem {
  bool IsKnown() const { return kind != RewardKind::kUnknown; }

  RewardKind kind = RewardKind::kCoins;
  BoosterId booster = BoosterId::kOneCell;  // Only for kBooster.
  int cnt = 0;
};

struct BoosterData {
  BoosterId id = BoosterId::kOneCell;
  std::string icon;
  int unlock = 0;      // Locked up to and including this global level number.
  int unlock_map = 0;  // Index of the map that announces it.
  int start_cnt = 0;
  int buy_cnt = 0;
  int coin_cost = 0;
  int amount = 0;      // Moves or seconds, for the two boosters that add them.
  std::string in_app;  // Names a purchase in rewards and statistics.
  std::string title;
  std::string desc;
};

// A timed offer.
struct ActionData {
  std::string id;  // Key of its record in the main store.
  std::string mes;
  std::string icon_tex;
  int period = 0;
  int level_min = 0;  // Global level numbers, both included.
  int level_max = 0;
  int loose_cnt = 0;
  std::optional<bool> buyer;  // The buyer flag that it needs; absent for anyone.
  bool show_once = false;
  bool day_influence = false;  // The caption's id is `mes`, "_" and the weekday, 0 for Sunday.
  std::vector<RewardItem> items;
};

// An offer, made once, to share a win.
struct PostData {
  std::string id;     // Key of its mark in the main store.
  int level_min = 0;  // Global level numbers, both excluded.
  int level_max = 0;
  bool three_stars = false;
  std::string desc_id;  // The caption; the second text's id adds "_2".
};

// An offer to share having reached a level.
struct PostAfterData {
  int level_after = 0;
  std::string desc_id;
};

struct SpinPrize {
  RewardItem item;
  std::string icon;
  double chance = 0;
};

// The lists are in data order. While `prize` or `demo_prize` is empty, no box can be chosen.
struct DailySpinData {
  int coin_cost = 0;
  std::vector<SpinPrize> prize;
  std::vector<SpinPrize> demo_prize;
  std::vector<SpinPrize> best_prize;
};

// A pack of coins in the bank.
struct BankLot {
  std::string key;
  int buy_cnt = 0;
  int bonus_cnt = 0;
  std::string bonus_txt;  // String id; may be empty.
  std::string icon;
  std::string action;  // String id of the sticker; empty for none.
  bool unlimited_hearts = false;
};

struct MapData {
  std::string atlas;              // Bitmap of the map's pictures,
  std::string xml;                // and the imagePath of its descriptor.
  std::vector<LevelData> levels;  // Never empty.
};

// Everything tunable in the game, checked and never changed once parsed. Map and level indices count from 0,
// durations are in seconds, and texts to show are string ids.
struct GameData {
  // Where the map offers the social login.
  struct FbOffer {
    int map = 0;
    int level = 0;
  };
  // What a paid continue adds: to each of the level's boosters, to the clock, to the moves.
  struct ContinueParam {
    int bonus = 0;
    int time = 0;
    int moves = 0;
  };
  // Score for a destroyed cell, and for each unit of a merge's power.
  struct ScoreBonus {
    int cell = 0;
    int unite = 0;
  };
  // From which level index unlimited hearts are offered, and after how many spent hearts they go on sale.
  struct OfferTen {
    int offer_start = 0;
    int hearts_offer = 0;
  };
  // Coins and boosters given when the global level `start_at` opens.
  struct Gift {
    int start_at = 0;
    std::vector<RewardItem> items;
  };
  struct RateBox {
    int start_at = 0;
    std::string ios_url;
    std::string andr_url;
  };

  std::array<std::string, 2> lang_menu;  // The language buttons' pictures, by language code - 1.
  int heart_cost = 0;
  int continue_cost = 0;
  int start_coins = 0;
  int cd_time = 0;  // For one heart to come back.
  int spin_cd = 0;  // Between free spins.
  FbOffer fb_offer;
  ContinueParam continue_param;
  ScoreBonus score_bonus;
  OfferTen offer_ten;
  Gift gift;
  RateBox rate_box;
  std::vector<RewardItem> post_gift;  // Boosters, or of an unknown kind.

  std::vector<ActionData> actions;
  std::vector<PostData> posts;
  std::vector<PostAfterData> posts_after;
  std::vector<BoosterData> boosters;  // Each of the nine once, in data order.
  DailySpinData daily_spin;
  std::vector<BankLot> bank;
  std::vector<MapData> maps;  // Never empty.
  std::vector<TutorialData> tutorials;

  ParticleConfig part_box;
  ParticleConfig part_fly;
  ParticleConfig part_reach;
  ParticleConfig part_snow;
  ParticleConfig part_star;

  const BoosterData& Booster(BoosterId id) const;
  const LevelData& Level(int map, int level) const;
  int MapCount() const;
  int LevelCount(int map) const;

  // How many levels the maps before this one hold; a level's global number is that plus its index plus 1.
  int LevelsBefore(int map) const;

  // Null when there is none.
  const TutorialData* FindTutorial(int map, int level) const;
  const BankLot* FindLot(std::string_view key) const;
};

}  // namespace torvane
