#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/booster_id.h"

namespace torvane {

inline constexpr int kBoardSize = 9;
// The side of a cell in board units, in which the game data also places a tutorial's lit window.
inline constexpr int kCellSize = 64;
inline constexpr int kMinGemKinds = 3;
inline constexpr int kMaxGemKinds = 5;

// What a board position holds when the level starts. The values are the codes of the game data.
enum class CellCode : std::uint8_t {
  kHole,
  kPlain,
  kClay,
  kDoubleClay,
  kTripleClay,
  kLock,
  kSpecialItem,
  kLockedSpecialItem,
  kStone,
};

// Indexed [row][column], from the top left.
using CellGrid = std::array<std::array<CellCode, kBoardSize>, kBoardSize>;
using GemKindRow = std::array<int, kBoardSize>;

// A goal that a level's conditions can switch off. Special items are always a goal, and so have no condition.
enum class Condition { kStar, kBrick, kLock, kSearch1, kSearch2, kBlock };

// One level: its gate and place on the map, its limit, goals and board.
struct LevelData {
  static constexpr int kNoSearch = -1;

  std::string id;     // Key of the gate's record in the main store.
  std::string atlas;  // Bitmap of the level's pictures,
  std::string xml;    // and the imagePath of its descriptor.
  int qel_map_x = 0;
  int qel_map_y = 0;

  bool wall = false;  // A gate, which opens for `enter_stars` or, if `pay`, for `wall_coin_cost`.
  int enter_stars = 0;
  bool pay = false;
  int wall_coin_cost = 0;

  int type_num = kMaxGemKinds;  // How many gem kinds are in play: 0 to type_num - 1.
  int moves_cnt = 0;            // 0 on a timed level.
  int time_cnt = 0;
  int star_1 = 0;
  int star_2 = 0;
  int star_3 = 0;
  bool finalize = false;  // Ends with the super bonus.

  int search_1 = kNoSearch;  // The gem kinds to collect.
  int search_2 = kNoSearch;
  int search_1_cnt = 0;
  int search_2_cnt = 0;
  std::optional<std::vector<Condition>> conditions;  // When present, only these goals apply.

  CellGrid cells{};
  bool tutor = false;
  std::vector<GemKindRow> tutor_cells;  // Fixed kinds for the first rows; empty unless `tutor`.
  std::vector<BoosterId> buffs;

  bool IsTimed() const { return moves_cnt == 0; }

  // Whether the conditions leave this goal on, should the level have it at all.
  bool Applies(Condition goal) const { return !conditions || std::ranges::count(*conditions, goal) > 0; }
};

}  // namespace torvane
