/*
 * Reads one level and refuses a board that could not be played. ParseLevel fills a LevelData step
 * by step, and the helpers rely on fields read before them: ReadGate checks the id, and ReadGoals
 * takes its range from type_num. The board is checked for a possible move as soon as its cells are
 * known.
 */
#include "shell/level_parser.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr int kMaxScore = 1'000'000'000;

constexpr Choices<bool, 2> kTrueOrFalse = {{{"true", true}, {"false", false}}};

constexpr Choices<Condition, 6> kConditions = {{
    {"star", Condition::kStar},
    {"brick", Condition::kBrick},
    {"lock", Condition::kLock},
    {"search_1", Condition::kSearch1},
    {"search_2", Condition::kSearch2},
    {"block", Condition::kBlock},
}};

// Positions off the board count as not free, so callers may probe past the edges. Clay of each
// depth and an unlocked special item count as free.
bool HoldsFreeGem(const CellGrid& cells, int row, int column) {
  if (row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize) return false;
  const CellCode code = cells[row][column];
  return code != CellCode::kHole && code != CellCode::kLock && code != CellCode::kLockedSpecialItem &&
         code != CellCode::kStone;
}

// Whether three free gems lie in line from this cell, with a fourth beside or beyond them to swap in.
bool LineCanBeMade(const CellGrid& cells, int row, int column, int down, int right) {
  // `along` runs in the direction of the line and `aside` across it. For a horizontal line (down
  // 0, right 1), is_free(3, 0) is three columns to the right and is_free(1, -1) is the cell above
  // the middle one.
  const auto is_free = [&](int along, int aside) {
    return HoldsFreeGem(cells, row + along * down + aside * right, column + along * right + aside * down);
  };
  // The cells just before and just after the line can supply the fourth gem, too.
  bool reachable = is_free(-1, 0) || is_free(3, 0);
  for (int along = 0; along < 3; ++along) {
    if (!is_free(along, 0)) return false;
    reachable = reachable || is_free(along, -1) || is_free(along, 1);
  }
  return reachable;
}

// A board without room for a move would be reshuffled for ever.
bool HasRoomForAMove(const CellGrid& cells) {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      // Looking right and down is enough, because every line is met from its left or top end.
      if (LineCanBeMade(cells, row, column, 0, 1) || LineCanBeMade(cells, row, column, 1, 0)) return true;
    }
  }
  return false;
}

CellGrid ParseCells(const DataElement& element) {
  const auto rows = element.List("row", [](const DataElement& row) {
    return row.Row("data", {static_cast<int>(CellCode::kHole), static_cast<int>(CellCode::kStone)});
  });
  // Comes before the copy, which indexes nine rows and leaves no cell of the uninitialized grid
  // unset.
  if (rows.size() != kBoardSize) element.Fail("a board needs nine rows");
  CellGrid cells;
  for (int row = 0; row < kBoardSize; ++row) {
    std::ranges::transform(rows[row], cells[row].begin(), [](int code) { return static_cast<CellCode>(code); });
  }
  if (!HasRoomForAMove(cells)) element.Fail("no move can ever be made on this board");
  return cells;
}

std::vector<GemKindRow> ParseTutorCells(const DataElement& element) {
  auto rows = element.List("row", [](const DataElement& row) { return row.Row("data", {0, kMaxGemKinds - 1}); });
  // Fewer rows than nine are fine, as only the first rows are fixed.
  if (rows.size() > kBoardSize) element.Fail("a board has only nine rows");
  return rows;
}

void ReadGate(const DataElement& quad, LevelData& level) {
  level.wall = quad.OneOf("wall", kTrueOrFalse);
  level.enter_stars = quad.Int("enter_stars");
  level.pay = quad.Flag("pay");
  level.wall_coin_cost = quad.Int("wall_coin_cost");
  // The prefix tells a paid gate from the other things that coins buy.
  if (level.wall && !level.id.starts_with("wall_")) quad.Reject("id", "must begin with \"wall_\" on a gate");
}

void ReadLimitAndStars(const DataElement& quad, LevelData& level) {
  level.moves_cnt = quad.Int("moves_cnt");
  level.time_cnt = quad.Int("time_cnt");
  level.star_1 = quad.Int("star_1", {1, kMaxScore});
  // Each threshold is the lower bound of the next, so they never fall: with star_1 at 500, star_2
  // must be at least 500.
  level.star_2 = quad.Int("star_2", {level.star_1, kMaxScore});
  level.star_3 = quad.Int("star_3", {level.star_2, kMaxScore});
  level.finalize = quad.Int("finalize") == 1;
}

void ReadGoals(const DataElement& quad, LevelData& level) {
  // With type_num 4 the kinds run from -1, for no search, to 3, so a level can't ask for a gem
  // that is not in play.
  const Range kinds{LevelData::kNoSearch, level.type_num - 1};
  level.search_1 = quad.Int("search_1", kinds);
  level.search_2 = quad.Int("search_2", kinds);
  level.search_1_cnt = quad.Int("search_1_cnt");
  level.search_2_cnt = quad.Int("search_2_cnt");
  // Without `apply` the optional stays empty and every goal counts. With it, an empty list
  // switches off every goal that has a condition.
  if (const DataElement conditions = quad.Child("conditions"); conditions.Flag("apply")) {
    level.conditions =
        conditions.List("condition", [](const DataElement& goal) { return goal.OneOf("id", kConditions); });
  }
}

}  // namespace

LevelData ParseLevel(const DataElement& quad) {
  LevelData level;
  level.id = quad.Text("id");
  level.atlas = quad.Bitmap("atlas");
  level.xml = quad.Descriptor("xml", "garden_back");
  level.qel_map_x = quad.Int("qel_map_x", kPositionRange);
  level.qel_map_y = quad.Int("qel_map_y", kPositionRange);
  level.type_num = quad.Int("type_num", {kMinGemKinds, kMaxGemKinds});
  ReadGate(quad, level);
  ReadLimitAndStars(quad, level);
  ReadGoals(quad, level);
  level.cells = ParseCells(quad.Child("cells"));
  level.tutor = quad.Flag("tutor");
  if (level.tutor) level.tutor_cells = ParseTutorCells(quad.Child("tutor_cells"));
  level.buffs = quad.Child("buffs").List("buff", [](const DataElement& buff) { return buff.Booster("id"); });
  return level;
}

}  // namespace torvane
