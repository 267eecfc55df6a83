/*
 * Keeps the number of each booster in Config::buff_save, which is bound to the main store before
 * each access. A stored number is a count when positive, 0 when never given and -1 when used up,
 * so readers go through BoosterCount.
 */
#include "shell/booster_stock.h"

#include <algorithm>
#include <string>

#include "shell/arithmetic.h"
#include "shell/config.h"

namespace torvane {
namespace {

// A stored 0 would read as "never given" and bring the start count back.
constexpr int kNeverGiven = 0;
constexpr int kNoneLeft = -1;

int& StockEntry(BoosterId id) {
  OpenBoosterStock();
  return Config::buff_save[std::string(ToText(id))];
}

}  // namespace

void OpenBoosterStock() { Config::my_so->Bind(key::kBuffSave, Config::buff_save); }

int BoosterCount(BoosterId id) {
  int& entry = StockEntry(id);
  if (entry == kNeverGiven) entry = Config::buff_start[id];
  return std::max(entry, 0);
}

int PlusBuff(BoosterId id, int count) {
  if (count == 0) count = Config::locs->Booster(id).buy_cnt;
  int& entry = StockEntry(id);
  // The -1 for "none left" is lifted to 0 first; otherwise a pack of 3 would give only 2.
  entry = SaturatingAdd(std::max(entry, 0), count);
  Config::my_so->Flush();
  return count;
}

void ChargeBooster(BoosterId id) {
  const int left = BoosterCount(id) - 1;
  // Taking the last one stores -1, not 0, or the next BoosterCount would hand out the start count
  // again.
  StockEntry(id) = left > 0 ? left : kNoneLeft;
  Config::my_so->Flush();
}

}  // namespace torvane
