/*
 * Turns boards drawn as text into level data and gems, then steps a board frame by frame and notes
 * what it reports. The constructor for a picture deals a random level of that shape, runs it to
 * rest, and only then writes the pictured gems over the dealt ones and clears the frame count and
 * the heard reports. The waiting methods all go through RunUntil and so advance the same `frame`,
 * which OnScore stamps on each score for tests to compare.
 */
#include "board_table.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "board/layers.h"

namespace torvane {
namespace {

constexpr int kPatience = 20000;

struct PicturedCell {
  CellCode code = CellCode::kPlain;
  GemTraits gem;
};

PicturedCell Read(const Picture& picture, int row, int column) {
  // A row past the end of the picture reads as an empty string, so all its cells become filler.
  std::istringstream cells(row < std::ssize(picture) ? picture[row] : "");
  std::string text;
  for (int i = 0; i <= column; ++i) {
    // A read that fails at the end of the row leaves the last word in place; without the clear, a
    // short row would repeat its last cell.
    if (!(cells >> text)) text.clear();
  }

  // Filler kinds alternate 1, 2 on even rows and 3, 4 on odd ones, so neighbours differ and none
  // is kind 0, red.
  PicturedCell cell{.gem = {.type = 1 + row % 2 * 2 + column % 2}};
  // The charge is cut off before the marks are read, since the 2 of `^2` would otherwise also be
  // taken for clay.
  if (const auto charge = text.find('^'); charge != std::string::npos) {
    cell.gem.explode = std::stoi(text.substr(charge + 1));
    text.erase(charge);
  }
  for (const char mark : text) {
    if (const auto kind = std::string_view("rygbp").find(mark); kind != std::string::npos) {
      cell.gem.type = static_cast<int>(kind);
    }
    if (const auto power = std::string_view("LSFB").find(mark); power != std::string::npos) {
      cell.gem.power = kLineGem + static_cast<int>(power);
    }
    // The position in the string is the code's value. A blank cannot occur inside a word; it only
    // keeps the later marks at their places.
    if (const auto code = std::string_view(". 123x*@#").find(mark); code != std::string::npos) {
      cell.code = static_cast<CellCode>(code);
    }
  }
  if (cell.gem.power == kChaserGem) cell.gem.type = kColourless;
  cell.gem.special = cell.code == CellCode::kSpecialItem || cell.code == CellCode::kLockedSpecialItem;
  return cell;
}

// Dealt at random, so that the pop-in ends with a move whatever the picture holds.
LevelData ShapeOf(const Picture& picture, bool finalize) {
  LevelData level = LevelFrom(picture);
  level.tutor = false;
  level.finalize = finalize;
  return level;
}

}  // namespace

LevelData LevelFrom(const Picture& picture) {
  LevelData level{.tutor = true, .tutor_cells = std::vector<GemKindRow>(kBoardSize)};
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const PicturedCell cell = Read(picture, row, column);
      level.cells[row][column] = cell.code;
      level.tutor_cells[row][column] = cell.gem.type;
    }
  }
  return level;
}

// The parameter has been moved from by now, hence this->level for the member. `bare` is declared
// last, so the level and the notes it may report into already exist.
BoardTable::BoardTable(LevelData level, std::uint64_t seed)
    : level(std::move(level)), bare(this->level, *this, seed, {kCellBonus, kUniteBonus}) {}

BoardTable::BoardTable(const Picture& picture, bool finalize) : BoardTable(ShapeOf(picture, finalize), 1) {
  RunToRest();
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      auto& zone = const_cast<Zone&>(At(row, column));
      if (zone.IsHole()) continue;
      zone.traits() = Read(picture, row, column).gem;
      zone.RedrawGem();
    }
  }
  frame = 0;
  heard.clear();
}

// The count goes up before the step, so reports from the first step carry frame 1. Paused frames
// count too.
void BoardTable::Run(int frames, bool paused) {
  for (int i = 0; i < frames; ++i) {
    ++frame;
    bare.Step(paused);
  }
}

// The test comes before each step, so a condition that already holds returns 0 and leaves the
// board as it is.
int BoardTable::RunUntil(const std::function<bool()>& done) {
  for (int frames = 0; frames < kPatience; ++frames) {
    if (done()) return frames;
    Run(1);
  }
  throw std::runtime_error("The board hangs");
}

// Stops as soon as some zone is marked empty, which is when the refill begins rather than when it
// ends.
int BoardTable::RunToRefill() {
  return RunUntil([this] {
    for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
      if (At(i / kBoardSize, i % kBoardSize).empty) return true;
    }
    return false;
  });
}

int BoardTable::RunToRest() {
  return RunUntil([this] { return board().IsAtRest(); });
}

// Only scores of exactly kCellBonus count, which leaves out the gems united in a merge. Two hits
// on one cell turn '.' into '1' and then '2'.
Picture BoardTable::Destroyed(int rows, int columns) const {
  Picture picture(rows, std::string(columns, '.'));
  for (const Score& score : scores) {
    if (score.points != kCellBonus || score.cell.row >= rows || score.cell.column >= columns) continue;
    char& count = picture[score.cell.row][score.cell.column];
    count = count == '.' ? '1' : static_cast<char>(count + 1);
  }
  return picture;
}

// The pointers do not own the pictures, so they last only as long as the layer keeps them.
std::vector<const DisplayObject*> BoardTable::Tips() {
  std::vector<const DisplayObject*> tips;
  for (const auto& child : board().char_cont()->Children()) {
    if (child->name == "tip") tips.push_back(child.get());
  }
  return tips;
}

// Truncation turns a point inside a cell into its indices: with cells of 64, the centre (96, 32)
// is row 0, column 1.
void BoardTable::OnScore(int points, Vec2 position) {
  total += points;
  scores.push_back(
      {{static_cast<int>(position.y / kCellSize), static_cast<int>(position.x / kCellSize)}, points, frame});
}

Verdict BoardTable::OnSettled() {
  ++heard["settled"];
  return verdict;
}

Vec2 BoardTable::CashInMoves() {
  moves_left = 0;
  return {};
}

}  // namespace torvane
