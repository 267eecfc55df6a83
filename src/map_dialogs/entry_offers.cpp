// What greets a player who comes back to the map from a win. Each window opens above the one before.

#include <ranges>
#include <string>
#include <utility>

#include "map/map_manager.h"
#include "map/player_marker.h"
#include "map_dialogs/booster_windows.h"
#include "map_dialogs/rate_window.h"
#include "map_dialogs/share_windows.h"
#include "shell/booster_stock.h"
#include "shell/config.h"
#include "shell/rewards.h"

namespace torvane {
namespace {

constexpr int kGiftGiven = 3;

// Announces one booster at most: the search runs from the end of the data and stops at the first
// match, so of several with the same unlock level the last one is shown. The result tells
// RunEntryOffers whether to hold the marker back.
bool CheckUnlockedBoosters(MapManager& map, int level) {
  OpenBoosterStock();
  for (const BoosterData& booster : Config::locs->boosters | std::views::reverse) {
    if (booster.unlock != level || booster.unlock_map != map.shown().cur_map) continue;
    AnnounceBooster(map, booster);
    return true;
  }
  return false;
}

void BuildGiftWindow(WindowPattern& window, const InfoNotify& gift) {
  BuildNotice(window, gift,
              {.row = {.caption_box = {60, 40}, .caption_size = 30},
               .endless = NoticeStyle::Endless::kNever,
               .message_width = 500,
               .ok_control = "close_gift_base"});
}

void CheckGift(MapManager& map, int number) {
  const GameData::Gift& gift = Config::locs->gift;
  if (Config::gifted || gift.start_at != number) return;
  // The gift is marked and granted before its window opens, so the window just reports it and
  // closing it grants nothing. An empty gift is marked too, but opens no window.
  Config::gifted = true;
  Config::my_so->Write(key::kStartGift, kGiftGiven);
  const InfoNotify notice = GrantAll(gift.items, "gift_text");
  Config::my_so->Flush();
  if (gift.items.empty()) return;
  map.winds.Open("gift_window", [&notice](WindowPattern& window) { BuildGiftWindow(window, notice); });
}

// The prompt counts as done once it has been offered, whatever the player makes of it.
void CheckRate(MapManager& map, int level) {
  if (Config::rated || level < Config::locs->rate_box.start_at) return;
  Config::rated = true;
  Config::my_so->Write(key::kRated, 1);
  Config::my_so->Flush();
  OpenRateWindow(map);
}

void CheckFbOffer(MapManager& map, int level) {
  const GameData::FbOffer& offer = Config::locs->fb_offer;
  if (offer.map == map.shown().cur_map && offer.level == level && !Config::IsFb()) map.CreateWindow("fb_info");
}

// The loop does not stop at a match. With several, the first post in the data opens last, and its
// id is the one left in post_desc_id.
void CheckPostAfter(MapManager& map, int number) {
  for (const PostAfterData& post : Config::locs->posts_after | std::views::reverse) {
    if (post.level_after != number) continue;
    map.post_desc_id = post.desc_id;
    OpenShareOfferAfter(map);
  }
}

void CheckPostOffer(MapManager& map, int number) {
  for (const PostData& post : Config::locs->posts | std::views::reverse) {
    // Both bounds are exclusive: 5 and 10 let the numbers 6 to 9 through.
    const bool earned = post.level_min < number && number < post.level_max;
    if (!earned || (post.three_stars && !Config::three_stars_win)) continue;
    // Tests and sets the mark in one go, so a post is offered once. It has to follow the check
    // above, or a post not yet earned would be used up.
    if (std::exchange(Config::post_save[post.id], 1) != 0) continue;
    map.post_desc_id = post.desc_id;
    OpenShareOffer(map);
  }
}

}  // namespace

// The order of the calls is the order of the stack, so the window opened last is the first one the
// player sees. The gift goes by the level's number across the maps, the booster and rating checks
// by its index within the map.
void MapManager::RunEntryOffers() {
  if (const std::optional<int> level = shown_.new_level) {
    // After a new booster the marker waits for the last window to close.
    if (!CheckUnlockedBoosters(*this, *level)) player_icon_->Walk(2);
    CheckGift(*this, shown_.rem_shine);
    CheckRate(*this, *level);
    CheckFbOffer(*this, *level);
    CheckPostAfter(*this, Config::finished_lev);
  }
  // Stands outside the block above, because a win that opens no new level can earn a post as well.
  if (Config::victory_lev) CheckPostOffer(*this, Config::finished_lev);
}

}  // namespace torvane
