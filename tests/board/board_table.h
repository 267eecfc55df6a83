#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/bare_board.h"

namespace torvane {

// The top left of a board, one string a row, with blanks between the cells. A cell is a kind (r y g b p), `F` for a
// type chaser gem, `o` for filler or `.` for a hole, and then any of:
//
//   1 2  clay    x  lock    #  stone    *  special item    L  line gem    S  small bomb    B  big bomb    ^4  charge
//
// Filler, which also completes the board, is never red and makes no line.
using Picture = std::vector<std::string>;

// A level of plain cells but for the picture, with the picture's kinds fixed.
LevelData LevelFrom(const Picture& picture);

// A board to play on, which notes down all that it reports.
class BoardTable : public DeafListener {
 public:
  static constexpr int kCellBonus = 10;
  static constexpr int kUniteBonus = 30;

  struct Score {
    Cell cell;
    int points;
    int frame;
  };

  // Starts the pop-in.
  BoardTable(LevelData level, std::uint64_t seed);
  // Opens play on the pictured board, at frame 0.
  explicit BoardTable(const Picture& picture, bool finalize = false);

  Board& board() { return *bare.board; }
  const Zone& At(int row, int column) { return board().At({row, column}); }

  void Run(int frames, bool paused = false);
  // These return the frames that it took, and throw when it does not happen.
  int RunUntil(const std::function<bool()>& done);
  int RunToRefill();
  int RunToRest();

  // How often each cell of the top left corner has been destroyed for points, with a dot for never.
  Picture Destroyed(int rows, int columns) const;
  // The hint's pictures.
  std::vector<const DisplayObject*> Tips();

  void OnScore(int points, Vec2 position) override;
  void OnMoveSpent() override { ++heard["move"]; }
  void PlaySound(std::string_view name) override { ++heard[std::string(name)]; }
  void OnClayCleared(Vec2) override { ++heard["clay"]; }
  void OnLockOpened(Vec2) override { ++heard["lock"]; }
  void OnStoneBroken(Vec2) override { ++heard["stone"]; }
  void OnGemCollected(int kind, Vec2) override { ++collected.at(kind); }
  void OnSpecialItemCollected(Vec2) override { ++heard["item"]; }
  Verdict OnSettled() override;
  void OnCascadeEnded(int destroyed_cells) override { heard["praised"] += destroyed_cells; }
  void OnNoCombinations() override { ++heard["no combinations"]; }
  void OnBoardOpened(bool first) override { ++heard[first ? "opened" : "reopened"]; }
  void OnVictory() override { ++heard["victory"]; }
  bool IsOutOfMoves() const override { return out_of_moves; }
  bool AllowSwipe(Cell, Direction) override { return !tutorial; }
  bool HoldsHintsBack() const override { return tutorial; }
  void OnSwitchSpent() override { ++heard["switch"]; }
  int MovesLeft() const override { return moves_left; }
  Vec2 CashInMoves() override;

  Verdict verdict = Verdict::kPlayOn;
  bool tutorial = false;
  bool out_of_moves = false;
  int moves_left = 0;

  int frame = 0;
  int total = 0;
  std::vector<Score> scores;
  std::map<std::string, int> heard;
  std::array<int, kMaxGemKinds> collected{};

  const LevelData level;
  BareBoard bare;
};

}  // namespace torvane
