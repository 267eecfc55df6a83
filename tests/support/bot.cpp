/*
 * Picks a swipe by trying each pair of neighbouring active cells and adding up what the swap would
 * destroy at once. ChooseSwipe first marks the cells near open goals, then gives every pair a
 * Trial of its own, which follows matches, bombs and line gems as they set each other off. The
 * board itself is only read. BotAims is a snapshot, so it has to be taken anew as goals are met.
 */
#include "support/bot.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace torvane {
namespace {

// What things are worth to the bot, in plain gems.
constexpr double kGoalWorth = 8;
constexpr double kCollectWorth = 2.5;
constexpr double kObstacleWorth = 1.5;  // A lock or stone that is no goal, but in the way.
constexpr double kNearGoalWorth = 0.6;  // Stirring the gems around a goal or beneath it.
constexpr double kWorthPerMergedGem = 1.5;
constexpr double kWorthPerRow = 0.15;  // A move low down stirs more of the board.
constexpr double kWhim = 0.25;         // The share by which the bot may misjudge a swipe.

// A grid that starts out zeroed, so hit_ begins all false and a pull at 0. Indexing is unchecked:
// the cell must be on the board.
template <typename T>
struct PerCell {
  T& operator[](Cell cell) { return values[cell.row][cell.column]; }
  const T& operator[](Cell cell) const { return values[cell.row][cell.column]; }

  std::array<std::array<T, kBoardSize>, kBoardSize> values{};
};

constexpr auto kAllCells = [] {
  std::array<Cell, std::size_t{kBoardSize} * kBoardSize> cells;
  for (int i = 0; i < std::ssize(cells); ++i) cells[i] = {i / kBoardSize, i % kBoardSize};
  return cells;
}();

constexpr std::array kDirections = {Direction::kRight, Direction::kLeft, Direction::kDown, Direction::kUp};

// Counts a diagonal step as one, so the cells within a given distance form a square.
int Distance(Cell a, Cell b) { return std::max(std::abs(a.row - b.row), std::abs(a.column - b.column)); }

// One swipe, tried in the mind.
class Trial {
 public:
  // Keeps references, so the board, aims and pull must outlive it. It serves for one call of
  // Worth, since hit_ and worth_ are never reset.
  Trial(const Board& board, const BotAims& aims, const PerCell<double>& pull, BotSwipe swipe)
      : board_(board), aims_(aims), pull_(pull), a_(swipe.from), b_(swipe.from + Step(swipe.direction)) {}

  // Zero for a swipe that would come back.
  double Worth() {
    if (GemAt(a_).type == kColourless || GemAt(b_).type == kColourless) {
      Chase();
    } else {
      Match(a_);
      Match(b_);
    }
    return worth_;
  }

 private:
  // Reads the gems as if the two had changed places. Stones, locks and clay stay where they are,
  // so those are read from the zone.
  const GemTraits& GemAt(Cell cell) const { return board_.At(cell == a_ ? b_ : cell == b_ ? a_ : cell); }

  bool Shows(Cell cell, int kind) const {
    return cell.OnBoard() && board_.At(cell).CanMatch() && GemAt(cell).type == kind;
  }

  void Chase() {
    // Takes the colour of the other gem, which relies on kColourless being lower than the colours.
    const int kind = std::max(GemAt(a_).type, GemAt(b_).type);
    for (const Cell cell : kAllCells) {
      if (Shows(cell, kind)) Hit(cell, Axis::kHorizontal);
    }
    worth_ += kGoalWorth;  // It costs no move.
  }

  void Match(Cell pivot) {
    std::vector<Cell> cells;
    for (const Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
      const std::size_t before = cells.size();
      for (const int sign : {-1, 1}) {
        const Cell step = Step(axis) * sign;
        for (Cell cell = pivot + step; Shows(cell, GemAt(pivot).type); cell = cell + step) cells.push_back(cell);
      }
      // The pivot is not in the list yet, so two neighbours make a run of three. With two to the
      // left and one above, the one above is dropped.
      if (cells.size() < before + 2) cells.resize(before);
    }
    if (cells.empty()) return;

    cells.push_back(pivot);
    for (const Cell cell : cells) Hit(cell, a_.row == b_.row ? Axis::kHorizontal : Axis::kVertical);
    if (cells.size() >= kLineGem) worth_ += kWorthPerMergedGem * static_cast<double>(cells.size());
    worth_ += kWorthPerRow * pivot.row;
  }

  void Hit(Cell cell, Axis axis) {
    const Zone& zone = board_.At(cell);
    // Marked before anything spreads from it, so a cell counts once and two bombs in reach of each
    // other cannot recurse forever.
    if (!zone.CanBeHit() || std::exchange(hit_[cell], true)) return;
    if (zone.block) {
      worth_ += aims_.stones ? kGoalWorth : kObstacleWorth;
      return;
    }

    const GemTraits& gem = GemAt(cell);
    worth_ += 1 + pull_[cell];
    if (zone.HasClay() && aims_.clay) worth_ += kGoalWorth;
    if (zone.IsLock()) worth_ += aims_.locks ? kGoalWorth : kObstacleWorth;
    if (gem.special) worth_ += kGoalWorth;
    if (gem.type != kColourless && aims_.kinds[gem.type]) worth_ += kCollectWorth;

    // Stones beside a destroyed gem are hit too, but a stone returns above and passes nothing on.
    for (const Direction side : kDirections) {
      if (const Cell next = cell + Step(side); next.OnBoard() && board_.At(next).block) Hit(next, axis);
    }
    if (gem.power >= kLineGem && gem.power != kChaserGem) Fire(cell, gem.power, axis);
  }

  void Fire(Cell from, int power, Axis axis) {
    for (const Cell cell : kAllCells) {
      const bool in_line = axis == Axis::kHorizontal ? cell.row == from.row : cell.column == from.column;
      // A small bomb reaches 3 by 3 cells, a bigger one 5 by 5, and a line gem its whole row or
      // column.
      const bool reached = power == kLineGem ? in_line : Distance(cell, from) <= (power == kSmallBomb ? 1 : 2);
      // A line gem caught by another one fires across it.
      if (reached) Hit(cell, power == kLineGem ? Across(axis) : Axis::kVertical);
    }
  }

  const Board& board_;
  const BotAims& aims_;
  const PerCell<double>& pull_;
  Cell a_;
  Cell b_;
  PerCell<bool> hit_;
  double worth_ = 0;
};

// What each cell is worth for lying near a goal that cannot be hit yet.
PerCell<double> PullOfGoals(const Board& board, const BotAims& aims) {
  PerCell<double> pull;
  for (const Cell goal : kAllCells) {
    const Zone& zone = board.At(goal);
    const bool wanted =
        zone.special || (aims.clay && zone.HasClay()) || (aims.locks && zone.IsLock()) || (aims.stones && zone.block);
    if (!wanted) continue;
    for (const Cell cell : kAllCells) {
      const bool beneath = cell.row >= goal.row && std::abs(cell.column - goal.column) <= 1;
      // Set, not added, so two goals nearby pull no harder than one. A goal at row 2, column 3
      // marks columns 2 to 4 from row 1 to the foot of the board.
      if (beneath || Distance(cell, goal) <= 1) pull[cell] = kNearGoalWorth;
    }
  }
  return pull;
}

}  // namespace

BotAims BotAims::Of(const Goals& goals) {
  BotAims aims{.clay = goals.Wants(GoalKind::kClay),
               .locks = goals.Wants(GoalKind::kLock),
               .stones = goals.Wants(GoalKind::kStone)};
  for (const Goal& goal : goals.all()) {
    // kNoSearch must be ruled out before the gem serves as an index.
    if (goal.gem != LevelData::kNoSearch && !goal.IsMet()) aims.kinds[goal.gem] = true;
  }
  return aims;
}

std::optional<BotSwipe> ChooseSwipe(const Board& board, const BotAims& aims, Random& random) {
  const PerCell<double> pull = PullOfGoals(board, aims);
  std::optional<BotSwipe> best;
  double best_worth = 0;
  for (const Cell from : kAllCells) {
    // Right and down suffice: a swipe left or up would swap a pair already tried from its other
    // cell.
    for (const Direction direction : {Direction::kRight, Direction::kDown}) {
      const Cell to = from + Step(direction);
      if (!to.OnBoard() || !board.At(from).active || !board.At(to).active) continue;
      double worth = Trial(board, aims, pull, {from, direction}).Worth();
      // A worth of 4 may rise to 5 while one of 6 falls to 4.5, so the lesser swipe can win. A
      // worth of 0 stays 0 and never beats the initial best, which leaves the result empty when no
      // swipe does anything.
      if (worth > 0) worth *= random.Between(1 - kWhim, 1 + kWhim);
      if (worth > best_worth) {
        best = BotSwipe{from, direction};
        best_worth = worth;
      }
    }
  }
  return best;
}

}  // namespace torvane
