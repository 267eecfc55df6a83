/*
 * Reads a tutorial script from XML and checks its steps against the level that it teaches.
 * ParseTutorial finds the level first and hands it down through ParseStep to the parsers of cells
 * and names, which compare them with the board and with the boosters on offer. Once the parts of a
 * step are read, ParseStep checks them together: something must be able to end the step, and the
 * dark must let the touches for it through.
 */
#include "shell/tutorial_parser.h"

#include <algorithm>

#include <fmt/core.h>

namespace torvane {
namespace {

constexpr Choices<TutorMove, 5> kMoves = {{
    {"click", TutorMove::kClick},
    {"left", TutorMove::kLeft},
    {"right", TutorMove::kRight},
    {"up", TutorMove::kUp},
    {"down", TutorMove::kDown},
}};

constexpr Choices<DarkMode, 3> kDarkModes = {{
    {"center", DarkMode::kCenter},
    {"left", DarkMode::kLeft},
    {"right", DarkMode::kRight},
}};

constexpr Choices<PointerPos, 4> kPointerPositions = {{
    {"left", PointerPos::kLeft},
    {"up", PointerPos::kUp},
    {"down", PointerPos::kDown},
    {"right", PointerPos::kRight},
}};

bool IsOnBoard(const LevelData& level, int row, int column) {
  // The range tests come first because they guard the index into the cells.
  return row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize &&
         level.cells[row][column] != CellCode::kHole;
}

// The board's origin: the top left corner of the smallest rectangle around all but the holes.
std::array<int, 2> UsedCorner(const CellGrid& cells) {
  // Starts past the last cell on both axes, so that the first used cell lowers it; a board of
  // nothing but holes leaves it there.
  std::array<int, 2> corner = {kBoardSize, kBoardSize};
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      // Row and column shrink separately, so the corner may itself be a hole: used cells at (0, 3)
      // and (2, 1) give (0, 1).
      if (cells[row][column] != CellCode::kHole) corner = {std::min(corner[0], row), std::min(corner[1], column)};
    }
  }
  return corner;
}

// A window on the board must show the middle of a cell that the step lists, or the dark takes the touches meant for it.
bool IsLit(const TutorDark& dark, const LevelData& level, const TutorCell& cell) {
  // The other modes are not measured from the board, so a cell's place on it says nothing about
  // them.
  if (dark.mode != DarkMode::kCenter) return true;
  const auto [top, left] = UsedCorner(level.cells);
  // With a used part that starts at column 1, column 3 has its middle 2.5 cells from the origin.
  const double x = (cell.column - left + 0.5) * kCellSize;
  const double y = (cell.row - top + 0.5) * kCellSize;
  return x >= dark.x && x < dark.x + dark.width && y >= dark.y && y < dark.y + dark.height;
}

TutorCell ParseCell(const DataElement& element, const LevelData& level) {
  const TutorCell cell{
      .row = element.Int("row"), .column = element.Int("column"), .move = element.OneOf("move", kMoves)};
  // Each comparison adds 0 or 1. A swipe right from row 2, column 4 also needs a cell at (2, 5),
  // while a click just tests its own cell twice.
  const int to_row = cell.row + (cell.move == TutorMove::kDown) - (cell.move == TutorMove::kUp);
  const int to_column = cell.column + (cell.move == TutorMove::kRight) - (cell.move == TutorMove::kLeft);
  if (!IsOnBoard(level, cell.row, cell.column)) element.Fail("the level has no such cell");
  if (!IsOnBoard(level, to_row, to_column)) element.Reject("move", "leads off the board");
  return cell;
}

// Nothing stands for the mascot.
std::optional<BoosterId> ParseName(const DataElement& name, const LevelData& level) {
  if (name.View("data") == "mascot") return std::nullopt;
  const BoosterId booster = name.Booster("data");
  // A step that waits for a booster the level does not offer could not be ended with it.
  if (std::ranges::count(level.buffs, booster) == 0) name.Reject("data", "is not offered by the level");
  return booster;
}

TutorDark ParseDark(const DataElement& dark) {
  return {.mode = dark.OneOf("mode", kDarkModes),
          .x = dark.Int("x", kPositionRange),
          .y = dark.Int("y", kPositionRange),
          .vert_x = dark.Int("vert_x", kPositionRange),
          .vert_y = dark.Int("vert_y", kPositionRange),
          .width = dark.Int("width"),
          .height = dark.Int("height")};
}

TutorPointer ParsePointer(const DataElement& pointer) {
  return {.x = pointer.Int("x", kPositionRange),
          .y = pointer.Int("y", kPositionRange),
          .pos = pointer.OneOf("pos", kPointerPositions)};
}

TutorMessage ParseMessage(const DataElement& message) {
  return {.mes = message.StringId("mes"),
          .mascot_on_left = message.View("pos") == "left",
          .start_x = message.Int("start_x", kPositionRange),
          .start_y = message.Int("start_y", kPositionRange),
          .x = message.Int("x", kPositionRange),
          .y = message.Int("y", kPositionRange),
          .vert_x = message.Int("vert_x", kPositionRange),
          .vert_y = message.Int("vert_y", kPositionRange),
          .tween_time = message.Real("tween_time")};
}

TutorStep ParseStep(const DataElement& element, const LevelData& level) {
  TutorStep step{
      .cells = element.Child("cells").List("cell", [&](const DataElement& cell) { return ParseCell(cell, level); }),
      .dark = ParseDark(element.Child("dark")),
      .pointers = element.Child("pointers").List("pointer", ParsePointer),
      .message = ParseMessage(element.Child("message"))};
  const auto names =
      element.Child("names").List("name", [&](const DataElement& name) { return ParseName(name, level); });
  for (const std::optional<BoosterId>& booster : names) {
    if (booster) {
      step.boosters.push_back(*booster);
    } else {
      step.mascot = true;
    }
  }
  // The mascot counts among the names, so a step with the mascot alone passes.
  if (step.cells.empty() && names.empty()) element.Fail("nothing can end this step");
  // A step with the mascot may have a hole without area, since a tap on the mascot can end it.
  if (!step.mascot && (step.dark.width == 0 || step.dark.height == 0)) element.Fail("no touch can pass the dark");
  // This holds for steps with the mascot too: a cell listed there in kCenter mode needs a hole
  // around its middle, and a hole of no width lights nothing.
  for (const TutorCell& cell : step.cells) {
    if (!IsLit(step.dark, level, cell)) {
      element.Fail(fmt::format(R"(the dark hides its cell row="{}" column="{}")", cell.row, cell.column));
    }
  }
  return step;
}

}  // namespace

TutorialData ParseTutorial(const DataElement& tutor, const GameData& data) {
  TutorialData tutorial;
  // The map is read first because it sets the limit for `lev`: with 3 maps it may be 0 to 2, and
  // if the chosen one has 20 levels, `lev` may be 0 to 19.
  tutorial.map = tutor.Int("map", {0, data.MapCount() - 1});
  tutorial.lev = tutor.Int("lev", {0, data.LevelCount(tutorial.map) - 1});
  const LevelData& level = data.Level(tutorial.map, tutorial.lev);
  tutorial.steps = tutor.List("step", [&](const DataElement& step) { return ParseStep(step, level); });
  if (tutorial.steps.empty()) tutor.Fail("a tutorial needs a step");
  return tutorial;
}

}  // namespace torvane
