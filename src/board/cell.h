#pragma once

#include <array>
#include <cstddef>

#include "shell/level_data.h"

namespace torvane {

// A place on the board, counted from the top left, or the step from one place to another.
struct Cell {
  int row = 0;
  int column = 0;

  constexpr bool OnBoard() const { return row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize; }

  friend constexpr bool operator==(Cell, Cell) = default;
  friend constexpr Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.column + b.column}; }
  friend constexpr Cell operator*(Cell step, int times) { return {step.row * times, step.column * times}; }
};

enum class Direction { kRight, kLeft, kDown, kUp };
enum class Axis { kHorizontal, kVertical };

constexpr Cell Step(Direction direction) {
  constexpr std::array<Cell, 4> kSteps = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
  return kSteps[static_cast<std::size_t>(direction)];
}

// One cell to the right, or one cell down.
constexpr Cell Step(Axis axis) { return Step(axis == Axis::kHorizontal ? Direction::kRight : Direction::kDown); }

constexpr Axis Across(Axis axis) { return axis == Axis::kHorizontal ? Axis::kVertical : Axis::kHorizontal; }

}  // namespace torvane
