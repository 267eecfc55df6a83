/*
 * Passes calls from the level on to the components held in parts_, and adds the little logic that
 * needs several of them at once. Framer drives the work that moves by frame counts, while touches
 * reach the swipe input through TouchCell, HandleMove and EndDrag, in that order. Strike takes
 * another path: it destroys or arms a cell directly and then hands control to the cascade, which
 * decides what follows.
 */
#include "board/board.h"

#include "board/board_parts.h"

namespace torvane {

Board::Board(const BoardSetup& setup) : parts_(std::make_unique<BoardParts>(setup)) {}

Board::~Board() = default;

const Ref<Container>& Board::par_cont() const { return parts_->layers.par_cont; }
const Ref<Container>& Board::char_cont() const { return parts_->layers.char_cont; }
const Ref<Container>& Board::buff_cont() const { return parts_->layers.buff_cont; }

Vec2 Board::Size() const { return parts_->grid.size(); }

void Board::Place(Vec2 position, double scale) {
  for (const Ref<Container>& layer : {par_cont(), char_cont(), buff_cont()}) {
    layer->MoveTo(position);
    layer->SetScale(scale);
  }
}

void Board::RunStartAnim() { parts_->reshuffle.RunStartAnim(); }

// The order is part of the timing: what one step starts, the later steps already count in the same frame.
void Board::Framer() {
  // AllowSounds comes first so that each sound can be heard again in this frame. A spark added by
  // a step before AgeSparks loses its first frame in this same call.
  BoardParts& board = *parts_;
  board.effects.AllowSounds();
  board.hints.CountIdleFrame();
  board.swaps.Advance();
  board.gravity.Advance();
  board.merges.Advance();
  board.blasts.AdvanceStripes();
  board.effects.AgeSparks();
  board.blasts.AdvanceExplosions();
}

std::optional<Cell> Board::CellOf(const DisplayObject* target) {
  // A null target, or one that is not a Zone, makes the cast yield null and so gives no cell.
  const auto* zone = dynamic_cast<const Zone*>(target);
  return zone ? std::optional(zone->cell) : std::nullopt;
}

void Board::TouchCell(Cell cell, Vec2 position) {
  if (parts_->input.TakesTouches()) parts_->input.ArmDrag(parts_->grid[cell], position, false);
}

void Board::HandleMove(Vec2 position) { parts_->input.HandleMove(position); }

void Board::EndDrag() { parts_->input.EndDrag(); }

void Board::Swipe(Cell from, Direction direction) {
  // One unit past the threshold, so that the drag counts as a swipe. With move_dist 30, kLeft
  // gives column -31 and row 0, passed on as x -31 and y 0.
  const Cell travel = Step(direction) * (parts_->setup.move_dist + 1);
  TouchCell(from, {});
  HandleMove({travel.column, travel.row});
  EndDrag();
}

StrikeResult Board::Strike(BoosterId booster, Cell cell, Vec2 position) {
  BoardParts& board = *parts_;
  Zone& zone = board.grid[cell];
  if (!board.input.TakesTouches() || !zone.CanBeHit()) return StrikeResult::kIgnored;

  // Comes after the check, so an ignored touch does not restart the wait for the hint.
  HideTips();
  if (booster == BoosterId::kSwitch) {
    board.input.ArmDrag(zone, position, true);
    return StrikeResult::kArmed;
  }
  if (booster == BoosterId::kChaser) {
    return board.chaser.RunFromBooster(zone) ? StrikeResult::kApplied : StrikeResult::kRefused;
  }

  board.destruction.DestroyCell(zone);
  if (booster == BoosterId::kCross) board.blasts.RunCross(zone);
  if (booster == BoosterId::kSmallBoom) board.blasts.RunExpl(zone, Blasts::kSmallReach);
  if (booster == BoosterId::kBigBoom) board.blasts.RunExpl(zone, Blasts::kBigReach);
  // A booster that starts no blast leaves nothing behind to call this later, so the refill must be
  // set off here. If a blast is pending, the call returns at once.
  board.cascade.ViewEmpty();
  return StrikeResult::kApplied;
}

void Board::Reshuffle() { parts_->reshuffle.Request(); }

void Board::ShowTips() { parts_->hints.ShowTips(); }
void Board::HideTips() { parts_->hints.HideTips(); }

void Board::ResumeSettle() { parts_->cascade.ResumeSettle(); }
void Board::End() { parts_->cascade.End(); }

bool Board::IsBusy() const { return parts_->cascade.IsBusy(); }
bool Board::HasPendingWork() const { return parts_->HasPendingWork(); }
bool Board::IsAtRest() const { return parts_->cascade.IsAtRest(); }
bool Board::IsReshuffling() const { return parts_->reshuffle.IsRunning(); }
bool Board::IsClosed() const { return parts_->cascade.IsClosed(); }
bool Board::HasStarted() const { return parts_->cascade.HasStarted(); }

const Zone& Board::At(Cell cell) const { return parts_->grid[cell]; }
const Grid& Board::grid() const { return parts_->grid; }

}  // namespace torvane
