#pragma once

#include <array>
#include <optional>

#include "board/board.h"
#include "engine/random.h"
#include "level/goals.h"

namespace torvane {

// The goals that the bot plays for. Special items always are one.
struct BotAims {
  // The goals that are not met yet.
  static BotAims Of(const Goals& goals);

  bool clay = false;
  bool locks = false;
  bool stones = false;
  std::array<bool, kMaxGemKinds> kinds{};
};

struct BotSwipe {
  Cell from;
  Direction direction;
};

// The swipe that an attentive player might make on a board at rest. The bot weighs what each swipe destroys at once,
// a little unevenly, and foresees neither the gems to come nor those under stones. Nothing if no swipe does anything.
std::optional<BotSwipe> ChooseSwipe(const Board& board, const BotAims& aims, Random& random);

}  // namespace torvane
