/*
 * Pays out rewards and describes them in a notice for a window to show. Grant and GrantAll pass
 * known items through Give, which changes the player's stock and returns the count for the notice,
 * so the payment stands even if the notice is never shown.
 */
#include "shell/rewards.h"

#include "shell/booster_stock.h"
#include "shell/coins.h"
#include "shell/config.h"
#include "shell/hearts.h"

namespace torvane {
namespace {

// Returns the count to show for the item. A booster item of count 0 gives a pack, and its notice still says 0.
int Give(const RewardItem& item) {
  switch (item.kind) {
    case RewardKind::kCoins: AddCoins(item.cnt); return item.cnt;
    case RewardKind::kHearts: RefillHearts(); return kMaxHearts;
    case RewardKind::kUnlimitedHearts: GrantUnlimitedHearts(); return kMaxHearts;
    case RewardKind::kBooster: PlusBuff(item.booster, item.cnt); return item.cnt;
    case RewardKind::kUnknown: return 0;
  }
  return 0;
}

}  // namespace

InfoNotify Grant(const RewardItem& item) {
  InfoNotify notice{.mes = Config::Text("got_text")};
  // IconOf answers with a heart for whatever is neither coins nor a booster, so an unknown kind
  // has to stop here.
  if (!item.IsKnown()) return notice;
  notice.Add(IconOf(item), Give(item));
  if (item.kind == RewardKind::kHearts) notice.name = "heart";
  if (item.kind == RewardKind::kUnlimitedHearts) notice.name = InfoNotify::kUnlimitedHearts;
  return notice;
}

InfoNotify GrantAll(std::span<const RewardItem> items, std::string_view message_id) {
  InfoNotify notice{.mes = Config::Text(message_id)};
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->IsKnown()) continue;
    const int count = Give(*item);
    // A notice's name would mark the whole bundle endless, so the count does it here: under
    // kByNameOrCount an entry of 999 shows the sign and one of 3 its number.
    notice.Add(IconOf(*item), item->kind == RewardKind::kUnlimitedHearts ? InfoNotify::kEndlessCount : count);
  }
  return notice;
}

std::string IconOf(const RewardItem& item) {
  if (item.kind == RewardKind::kBooster) return Config::locs->Booster(item.booster).icon;
  return item.kind == RewardKind::kCoins ? "coin_icon" : "heart";
}

}  // namespace torvane
