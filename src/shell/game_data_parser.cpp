/*
 * Turns the XML text of the game data into a checked GameData. ParseGameData loads the document
 * and hands its root element, with the assets and both string tables as context, to ParseRoot,
 * which reads the sections one after another. Each small parser builds one value from one element,
 * and the lists are made by passing such a parser to List. Rules that span several elements, such
 * as unique keys or lists that must not be empty, are checked once the list is complete. The maps
 * have to be read before the tutorials, whose parser is given the data filled so far.
 */
#include "shell/game_data_parser.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "shell/data_element.h"
#include "shell/level_parser.h"
#include "shell/tutorial_parser.h"

namespace torvane {
namespace {

constexpr int kDaysInWeek = 7;

// The ids of the daily spin, which differ from those of gifts: coins are "coins" here and "coin"
// in ParseGiftItem. A "heart" is settled further by its type, through kHeartPrizes.
constexpr Choices<RewardKind, 3> kPrizeKinds = {{
    {"coins", RewardKind::kCoins},
    {"heart", RewardKind::kHearts},
    {"booster", RewardKind::kBooster},
}};

constexpr Choices<RewardKind, 2> kHeartPrizes = {{
    {"recover", RewardKind::kHearts},
    {"unlim", RewardKind::kUnlimitedHearts},
}};

// What a text names among the choices, or an item of a kind that this game does not know.
template <std::size_t kCount>
RewardKind KindOf(std::string_view text, const Choices<RewardKind, kCount>& choices) {
  // The search compares the text with the first half of each pair, exactly and with case. An empty
  // text matches no entry and so gives kUnknown.
  const auto* found = std::ranges::find(choices, text, &std::pair<std::string_view, RewardKind>::first);
  return found == choices.end() ? RewardKind::kUnknown : found->second;
}

// Each list allows more than the one before: the post gift, the start gift, a timed offer. An item of any other id
// comes from a newer server; it is kept, and neither its count nor anything else of it is read.
RewardItem ParseBoosterItem(const DataElement& item) {
  // The id is settled before the count is read, so an item from a newer server may carry a count
  // of another form, or none, without the whole document being refused.
  const std::optional<BoosterId> booster = BoosterIdFromText(item.View("id"));
  if (!booster) return {.kind = RewardKind::kUnknown};
  return {.kind = RewardKind::kBooster, .booster = *booster, .cnt = item.Int("cnt")};
}

// Coins are tried first and the rest is left to ParseBoosterItem. A "heart" in the start gift is
// therefore of an unknown kind, although a timed offer accepts it.
RewardItem ParseGiftItem(const DataElement& item) {
  if (item.View("id") == "coin") return {.kind = RewardKind::kCoins, .cnt = item.Int("cnt")};
  return ParseBoosterItem(item);
}

// Adds the two heart ids and passes the others down the chain: "coin" is settled in ParseGiftItem,
// and a booster's id or an unknown one in ParseBoosterItem.
RewardItem ParseOfferItem(const DataElement& item) {
  if (item.View("id") == "heart") return {.kind = RewardKind::kHearts, .cnt = item.Int("cnt")};
  if (item.View("id") == "heart_unlim") return {.kind = RewardKind::kUnlimitedHearts, .cnt = item.Int("cnt")};
  return ParseGiftItem(item);
}

std::array<std::string, 2> ParseLanguages(const DataElement& menu) {
  // The order in the data matters: the first picture belongs to language code 1 and the second to
  // code 2, since lang_menu is indexed by the code minus 1.
  const auto pictures = menu.List("lang", [](const DataElement& lang) { return lang.Picture("tex"); });
  if (pictures.size() != 2) menu.Fail("there must be two languages");
  return {pictures[0], pictures[1]};
}

// Fills the single values of the game, which have no list of their own. Map and level numbers are
// stored here as read, without being compared with the maps, which ParseRoot reads later.
void ReadConfig(const DataElement& config, GameData& data) {
  data.heart_cost = config.Child("heart_coin").Int("cost");
  data.continue_cost = config.Child("coin_prices").Child("level_continue").Int("cost");
  data.start_coins = config.Child("player_coins").Int("start_coins");
  // CatchUpHearts divides by this value, so the range it is read with must keep zero out.
  data.cd_time = config.Child("cooldown").Int("cd_time", kPeriodRange);
  data.spin_cd = config.Child("cooldown").Int("spin_cd", kPeriodRange);
  // The narrowest of the three item parsers is used here, so coins or hearts in this list become
  // items of an unknown kind and grant nothing.
  data.post_gift = config.Child("post_gift").List("item", ParseBoosterItem);

  const DataElement fb_offer = config.Child("fb_offer");
  data.fb_offer = {.map = fb_offer.Int("map"), .level = fb_offer.Int("level")};
  const DataElement resume = config.Child("continue_param");
  data.continue_param = {.bonus = resume.Int("bonus"), .time = resume.Int("time"), .moves = resume.Int("moves")};
  const DataElement score = config.Child("score_bonus");
  // Bounds what one destroyed cell or one unit of merge power can add to the score.
  constexpr Range kPoints{0, 10'000};
  data.score_bonus = {.cell = score.Int("cell", kPoints), .unite = score.Int("unite", kPoints)};
  const DataElement offer = config.Child("offer_ten");
  data.offer_ten = {.offer_start = offer.Int("offer_start"), .hearts_offer = offer.Int("hearts_offer")};
  const DataElement gift = config.Child("gift");
  data.gift = {.start_at = gift.Int("start_at"), .items = gift.List("item", ParseGiftItem)};
  const DataElement rate = config.Child("rate_box");
  data.rate_box = {
      .start_at = rate.Int("start_at"), .ios_url = rate.Text("ios_url"), .andr_url = rate.Text("andr_url")};
}

ActionData ParseAction(const DataElement& element) {
  // The buyer flag is left out of this initializer because it has three states, and is settled
  // below.
  ActionData action{.id = element.Text("id"),
                    .mes = element.Text("mes"),
                    .icon_tex = element.Picture("icon_tex"),
                    .period = element.Int("period", kPeriodRange),
                    .level_min = element.Int("level_min"),
                    .level_max = element.Int("level_max"),
                    .loose_cnt = element.Int("loose_cnt"),
                    .show_once = element.Flag("show_once"),
                    .day_influence = element.Flag("day_influence"),
                    .items = element.List("item", ParseOfferItem)};
  // Flag alone can't tell "false" from an absent attribute, so the text is looked at too. "false"
  // stores false, for players without the buyer flag, while an absent value leaves the optional
  // empty and the offer open to anyone.
  if (element.Flag("buyer") || element.View("buyer") == "false") action.buyer = element.Flag("buyer");
  // The caption's id is put together when the offer is shown, so each form it can take is looked
  // up now. With `mes` "sale" and day_influence set, the strings "sale_0" to "sale_6" must exist,
  // and plain "sale" need not.
  if (action.day_influence) {
    for (int day = 0; day < kDaysInWeek; ++day) element.RequireString(fmt::format("{}_{}", action.mes, day));
  } else {
    element.RequireString(action.mes);
  }
  return action;
}

// Returns the first caption's id and makes sure of its partner, which the data never names itself:
// a desc_id of "share" also needs the string "share_2".
std::string ParsePostTexts(const DataElement& post) {
  std::string id = post.StringId("desc_id");
  post.RequireString(id + "_2");
  return id;
}

PostData ParsePost(const DataElement& post) {
  return {.id = post.Text("id"),
          .level_min = post.Int("level_min"),
          .level_max = post.Int("level_max"),
          .three_stars = post.Flag("three_stars"),
          .desc_id = ParsePostTexts(post)};
}

PostAfterData ParsePostAfter(const DataElement& post) {
  return {.level_after = post.Int("level_after"), .desc_id = ParsePostTexts(post)};
}

BoosterData ParseBooster(const DataElement& boost) {
  return {.id = boost.Booster("id"),
          .icon = boost.Picture("icon"),
          .unlock = boost.Int("unlock"),
          .unlock_map = boost.Int("unlock_map"),
          .start_cnt = boost.Int("start_cnt"),
          .buy_cnt = boost.Int("buy_cnt"),
          .coin_cost = boost.Int("coin_cost"),
          .amount = boost.Int("amount"),
          .in_app = boost.Text("in_app"),
          .title = boost.StringId("title"),
          .desc = boost.StringId("desc")};
}

// Counts every known booster in the finished list, so one that is missing (0) and one that is
// repeated (2) are both refused. GameData::Booster depends on this, as it doesn't handle a failed
// search.
std::vector<BoosterData> ParseBoosters(const DataElement& element) {
  auto boosters = element.List("boost", ParseBooster);
  for (const std::string_view id : kBoosterTexts) {
    if (std::ranges::count(boosters, BoosterIdFromText(id), &BoosterData::id) != 1) {
      element.Fail(fmt::format("the booster \"{}\" must be listed once", id));
    }
  }
  return boosters;
}

// A prize of a kind that this game does not know still weighs in the draw and shows its picture and count in its box,
// so those are checked as for any prize.
SpinPrize ParsePrize(const DataElement& element) {
  RewardItem item{.kind = KindOf(element.View("id"), kPrizeKinds), .cnt = element.Int("cnt")};
  // "recover" keeps kHearts, "unlim" turns it into kUnlimitedHearts, and another type makes the
  // prize unknown. The type is read for hearts and boosters but not for coins.
  if (item.kind == RewardKind::kHearts) item.kind = KindOf(element.View("type"), kHeartPrizes);
  if (item.kind == RewardKind::kBooster) {
    const std::optional<BoosterId> booster = BoosterIdFromText(element.View("type"));
    // For an unknown type the default booster stays in the item. It has no meaning there, because
    // the next line takes the kBooster kind away.
    item.booster = booster.value_or(item.booster);
    if (!booster) item.kind = RewardKind::kUnknown;
  }
  return {.item = item, .icon = element.Picture("icon"), .chance = element.Real("chance")};
}

// The three lists share one item parser, so a chance is read for best_prize items as well. Empty
// lists are let through.
DailySpinData ParseDailySpin(const DataElement& spin) {
  return {.coin_cost = spin.Int("coin_cost"),
          .prize = spin.Child("prize").List("item", ParsePrize),
          .demo_prize = spin.Child("demo_prize").List("item", ParsePrize),
          .best_prize = spin.Child("best_prize").List("item", ParsePrize)};
}

BankLot ParseLot(const DataElement& item) {
  // Both captions may be left empty. StringId is called only for a text that is there, so an empty
  // one isn't looked up as a string id.
  const auto caption = [&](const char* name) { return item.View(name).empty() ? "" : item.StringId(name); };
  return {.key = item.Text("key"),
          .buy_cnt = item.Int("buy_cnt"),
          .bonus_cnt = item.Int("bonus_cnt"),
          .bonus_txt = caption("bonus_txt"),
          .icon = item.Picture("icon"),
          .action = caption("action"),
          .unlimited_hearts = item.Flag("unlimited_hearts")};
}

std::vector<BankLot> ParseBank(const DataElement& bank) {
  auto lots = bank.List("item", ParseLot);
  // A lot also counts itself, so one match is normal and two mean a repeated key. FindLot returns
  // the first match, and a second lot with the same key could never be found by it.
  for (const BankLot& lot : lots) {
    if (std::ranges::count(lots, lot.key, &BankLot::key) > 1) {
      bank.Fail(fmt::format("two lots have the key \"{}\"", lot.key));
    }
  }
  return lots;
}

MapData ParseMap(const DataElement& loc) {
  MapData map{
      .atlas = loc.Bitmap("atlas"), .xml = loc.Descriptor("xml", "vardel_map"), .levels = loc.List("quad", ParseLevel)};
  // Upholds the promise of MapData that `levels` is never empty, so level index 0 exists on every
  // map.
  if (map.levels.empty()) loc.Fail("a map needs a level");
  return map;
}

GameData ParseRoot(const DataElement& root) {
  GameData data;
  data.lang_menu = ParseLanguages(root.Child("lang_menu"));
  ReadConfig(root.Child("config"), data);
  data.actions = root.Child("actions").List("action", ParseAction);
  data.posts = root.Child("posts").List("post", ParsePost);
  data.posts_after = root.Child("posts_after").List("post", ParsePostAfter);
  data.boosters = ParseBoosters(root.Child("boosters"));
  data.daily_spin = ParseDailySpin(root.Child("daily_spin"));
  data.bank = ParseBank(root.Child("bank"));
  // Maps stand directly under the root as <loc> elements, while the other lists sit inside a
  // section of their own. Their order gives the map index used throughout the game.
  data.maps = root.List("loc", ParseMap);
  if (data.maps.empty()) root.Fail("the game needs a map");
  // The lambda passes the half-filled `data` by reference. What ParseTutorial looks up in it must
  // be read above this line, so keep the maps and boosters ahead of the tutorials.
  data.tutorials =
      root.Child("tutorial").List("tutor", [&](const DataElement& tutor) { return ParseTutorial(tutor, data); });
  data.part_box = root.Child("part_box").Particles();
  data.part_fly = root.Child("part_fly").Particles();
  data.part_reach = root.Child("part_reach").Particles();
  data.part_snow = root.Child("part_snow").Particles();
  data.part_star = root.Child("part_star").Particles();
  return data;
}

}  // namespace

GameData ParseGameData(std::string_view xml, const AssetCatalogue& assets, const StringTable& ru,
                       const StringTable& en) {
  pugi::xml_document document;
  // A document that is not well formed ends here, with the byte offset where reading stopped,
  // before any section is looked at.
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw DataError(fmt::format("game data at byte {}: {}", result.offset, result.description()));
  }
  // The context and the document live only during this call, so what goes into GameData must be
  // copied out of them, as its std::string fields do.
  const DataContext context{.assets = assets, .ru = ru, .en = en};
  return ParseRoot(DataElement(document.document_element(), context));
}

}  // namespace torvane
