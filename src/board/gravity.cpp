/*
 * Refills destroyed cells in two stages. DecideEmpty settles at once which gem goes to which
 * waiting cell, then Advance brings the pictures down step by step. Both work on falling_, the
 * cells whose gems are still on their way. Once it is empty, a timer leads to CheckGemJump, which
 * hands control back to the cascade.
 */
#include "board/gravity.h"

#include <array>
#include <utility>

#include "board/board_parts.h"

namespace torvane {
namespace {

constexpr double kFallSpeed = 6;
constexpr double kFallAcceleration = 0.4;

}  // namespace

void Gravity::DecideEmpty() {
  falling_.swap(empty_cells_);
  KeepLastEntries(falling_);

  // A relay: each donor joins the end of the list and waits for a gem in its turn.
  std::array<int, kBoardSize> ups{};
  for (std::size_t i = 0; i < falling_.size(); ++i) {
    Zone& zone = *falling_[i];
    zone.active = false;
    zone.empty = true;
    if (Zone* donor = FindDonor(zone)) {
      zone.gem = std::move(donor->gem);
      zone.traits() = std::exchange(donor->traits(), {});
      falling_.push_back(donor);
    } else {
      zone.RecreateGem(board_.grid.DrawKind(), ups[zone.cell.column]++);
    }
  }
  // A cell can be filled, pass that gem to a cell below and be filled again, so it may be listed
  // twice by now.
  KeepLastEntries(falling_);

  vel_ = kFallSpeed;
  refilling_ = true;
}

Zone* Gravity::FindDonor(const Zone& zone) const {
  for (int row = zone.cell.row - 1; row >= 0; --row) {
    Zone& above = board_.grid[{row, zone.cell.column}];
    if (above.exists && above.gem && !above.anchored) return &above;
  }
  return nullptr;
}

void Gravity::Advance() {
  if (falling_.empty()) return;

  // Backwards, so that erasing an entry leaves the indices still to be visited valid.
  for (auto i = std::ssize(falling_) - 1; i >= 0; --i) {
    Zone& zone = *falling_[i];
    // At speed 6 a gap of 13 shrinks to 7; the next step, at 6.4, finds 7 within 12.8 and lands
    // the gem.
    if (zone.y - zone.gem->y > 2 * vel_) {
      zone.gem->y += vel_;
    } else {
      Land(zone);
      falling_.erase(falling_.begin() + i);
    }
  }
  vel_ += kFallAcceleration;

  // Timed apart from the bounces themselves, which a swipe or a merge may cut short.
  if (falling_.empty()) board_.tweens.After(Zone::kJumpSeconds, lifetime_, [this] { CheckGemJump(); });
}

void Gravity::Land(Zone& zone) {
  zone.empty = false;
  zone.active = true;
  zone.SeatGem();
  board_.layers.Land(zone.gem);
  zone.RunJumpyGem();
  board_.cascade.CheckNext(zone);
}

void Gravity::CheckGemJump() {
  refilling_ = false;
  if (HasWaitingCells() || board_.merges.IsPending()) {
    board_.cascade.ViewEmpty();
  } else {
    board_.cascade.RunCheck();
  }
}

}  // namespace torvane
