#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace torvane {

// The nine kinds of booster.
enum class BoosterId { kOneCell, kSwitch, kCross, kSmallBoom, kChaser, kBigBoom, kTotal, kPlusMove, kPlusTime };

// Indexed by BoosterId. The game data, the saves and the buttons' display names all use these texts.
inline constexpr std::array<std::string_view, 9> kBoosterTexts = {
    "one_cell", "switch", "cross", "small_boom", "chaser", "big_boom", "total", "plus_move", "plus_time"};

constexpr std::string_view ToText(BoosterId id) { return kBoosterTexts[static_cast<std::size_t>(id)]; }

constexpr std::optional<BoosterId> BoosterIdFromText(std::string_view text) {
  for (std::size_t i = 0; i < kBoosterTexts.size(); ++i) {
    if (kBoosterTexts[i] == text) return static_cast<BoosterId>(i);
  }
  return std::nullopt;
}

}  // namespace torvane
