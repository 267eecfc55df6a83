#include "map_dialogs/action_window.h"

#include <ranges>
#include <string>

#include "map/map_manager.h"
#include "map/timed_offers.h"
#include "platform/clock.h"
#include "shell/coins.h"
#include "shell/config.h"
#include "shell/hearts.h"
#include "shell/rewards.h"

namespace torvane {
namespace {

std::string CaptionId(const ActionData& offer) {
  if (!offer.day_influence) return offer.mes;
  return offer.mes + "_" + std::to_string(Config::services->clock.LocalNow().weekday);
}

// The row runs from the last item to the first, without those of an unknown kind. A refill shows its five on the heart.
void BuildActionWindow(WindowPattern& window, const ActionData& offer) {
  std::vector<RowItem> items;
  for (const RewardItem& item : offer.items | std::views::reverse) {
    if (!item.IsKnown()) continue;
    const bool refill = item.kind == RewardKind::kHearts;
    items.push_back({.picture = IconOf(item),
                     .caption = std::to_string(refill ? kMaxHearts : item.cnt),
                     .endless = item.kind == RewardKind::kUnlimitedHearts,
                     .caption_on_picture = refill});
  }
  window.AddText(CaptionId(offer), {.at = {0, -180}, .box = {580, 180}, .size = 44});
  AddItemRow(window, items, {.top = -50, .shrink_to_fit = true});
  window.AddButton("take_action", Config::Text("take_word"), {.at = {0, 190}, .size = 34, .scale = 1.2});
  window.AddCloseCross("no");
}

void Take(MapManager& map, const ActionData& action_buy, DisplayObject& button) {
  map.winds.FadeWindow(button);
  // The offer holds its items from the last to the first and grants them from its own last: in the data's order.
  const std::vector<RewardItem> held(action_buy.items.rbegin(), action_buy.items.rend());
  map.RunReward(GrantAll(held));
  map.offers().MarkTaken(action_buy);
  MarkBuyer();
}

}  // namespace

void OpenActionWindow(MapManager& map) {
  const ActionData* offer = map.offers().Current();
  if (!offer) return;
  map.winds.Open("action_window", [offer](WindowPattern& window) { BuildActionWindow(window, *offer); }, {750, 640});
  map.controls.Add({{"take_action", [&map, offer](DisplayObject& button) { Take(map, *offer, button); }}});
}

}  // namespace torvane
