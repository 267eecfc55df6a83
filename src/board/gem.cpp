/*
 * Chooses a gem's picture by its power first, then its special mark, and last its charge, which
 * borrows the first power table.
 */
#include "board/gem.h"

#include <algorithm>
#include <array>

#include "shell/picture_tables.h"

namespace torvane {

std::string_view GemTraits::Look() const {
  static constexpr std::array kByPower = {&PictureTables::cells_pow_1, &PictureTables::cells_pow_2,
                                          &PictureTables::cells_pow_3, &PictureTables::cells_pow_4};
  // A negative type cannot index a table, so it uses entry 0.
  const int kind = std::max(type, 0);
  if (power >= kLineGem) return (*kByPower[std::min(power, kBigBomb) - kLineGem])[kind];
  if (special) return PictureTables::cells_special[kind];
  return (explode > 0 ? PictureTables::cells_pow_1 : PictureTables::cells)[kind];
}

}  // namespace torvane
