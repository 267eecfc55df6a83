/*
 * Keeps the heart count and its clock in memory and in the store together, through SetHearts and
 * SetHeartsTime. Flushing is left to spending and refilling.
 */
#include "shell/hearts.h"

#include <algorithm>
#include <cstdint>

#include "shell/arithmetic.h"
#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {
namespace {

void SetHearts(std::int64_t hearts) {
  // Clamped in 64 bits before narrowing, since a long absence can yield a huge number of periods.
  Config::hearts = static_cast<int>(std::clamp<std::int64_t>(hearts, 0, kMaxHearts));
  // Stored one higher than the count, so 0 hearts is saved as 1; AdoptHearts subtracts it again.
  Config::my_so->Write(key::kHearts, Config::hearts + 1);
}

void SetHeartsTime(std::int64_t time) {
  Config::hearts_time = time;
  Config::my_so->Write(key::kHeartsTime, time);
}

void CountUp(SaveKey<int> key, int& count) {
  count = SaturatingAdd(count, 1);
  Config::my_so->Write(key, count);
}

}  // namespace

void AdoptHearts() {
  Config::hearts_time = Config::my_so->Adopt(key::kHeartsTime, Config::hearts_time);
  Config::hearts = std::clamp(Config::my_so->Adopt(key::kHearts, Config::hearts + 1) - 1, 0, kMaxHearts);
}

int CatchUpHearts() {
  const int cd_time = Config::locs->cd_time;
  const std::int64_t heart_cd = Config::SecondsSince(Config::hearts_time);
  const std::int64_t periods = heart_cd / cd_time;
  SetHearts(Config::hearts + periods);
  // Only whole periods move the origin, so the started one isn't lost. With cd_time 1800, 2 hearts
  // and 4000 seconds gone, hearts become 4, the origin moves 3,600,000 ms and 1400 is returned.
  SetHeartsTime(Config::hearts_time + periods * cd_time * 1000);
  return cd_time - static_cast<int>(heart_cd % cd_time);
}

bool AreHeartsRecovering() { return Config::hearts < kMaxHearts && !Config::heartless; }

void RegainHeart() {
  SetHearts(Config::hearts + 1);
  if (Config::hearts < kMaxHearts) SetHeartsTime(Config::Now());
}

void SpendHeart() {
  if (Config::heartless) return;
  // Must precede SetHearts: the clock is idle while hearts are full, and a stale origin would give
  // the heart straight back.
  if (Config::hearts == kMaxHearts) SetHeartsTime(Config::Now());
  SetHearts(Config::hearts - 1);
  Config::my_so->Flush();
}

void LoseHeart() {
  if (Config::heartless) return;
  CountUp(key::kWastedHearts, Config::wasted_hearts);
  CountUp(key::kLooseCnt, Config::loose_cnt);
  SpendHeart();
}

void RefillHearts() {
  SetHearts(kMaxHearts);
  Config::my_so->Flush();
  if (Config::map) Config::map->ShowFullHearts();
}

void GrantUnlimitedHearts() {
  Config::heartless = true;
  Config::my_so->Write(key::kHeartless, true);
  RefillHearts();
}

void Config::UpdateTime() {
  const int heart_cd_remain = CatchUpHearts();
  // With full hearts a countdown that is still running ends within two ticks.
  if (map) map->ShowHeartsClock(hearts < kMaxHearts ? heart_cd_remain : 1);
}

}  // namespace torvane
