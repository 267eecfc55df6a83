/*
 * Picks a prize by walking the running sum of chances until it passes a random point below their
 * total.
 */
#include "screens/spin/prize_draw.h"

namespace torvane {

const GiftData& GetGift(std::span<const GiftData> gifts, Random& random) {
  double chance_max = 0;
  for (const GiftData& gift : gifts) chance_max += gift.chance;

  const double check = random.Next() * chance_max;
  double sum = 0;
  for (const GiftData& gift : gifts) {
    sum += gift.chance;
    // With chances 1 and 3 and a point of 1.5, the sums are 1 and 4, so the second wins.
    if (check < sum) return gift;
  }
  return gifts.front();
}

}  // namespace torvane
