/*
 * Filters the player's actions through the script's present step and moves on when a listed one
 * comes. The checks answer and advance in one go through EndStepIf, so a call that returns true
 * may already have shown the next step or ended the tutorial.
 */
#include "level/tutorial.h"

#include <algorithm>

#include "board/board.h"
#include "shell/game_data.h"

namespace torvane {
namespace {

bool IsAt(const TutorCell& listed, Cell cell) { return Cell{listed.row, listed.column} == cell; }

}  // namespace

std::optional<Direction> DirectionOf(TutorMove move) {
  constexpr std::array<std::optional<Direction>, 5> kDirections = {std::nullopt, Direction::kLeft, Direction::kRight,
                                                                   Direction::kUp, Direction::kDown};
  return kDirections[static_cast<std::size_t>(move)];
}

void Tutorial::CheckTutorActive(const GameData& data, int map, int level) { script_ = data.FindTutorial(map, level); }

void Tutorial::RunTutorial() {
  board_.HideTips();
  overlay_ = Add<TutorialOverlay>(anchors_);
  PerformStep();
}

void Tutorial::AlignUI() {
  if (overlay_) overlay_->AlignUI();
}

bool Tutorial::CheckTutorZones(Cell cell) {
  if (!IsActive()) return true;
  // A script is chosen but its first step is not on show yet.
  if (!step()) return false;
  const std::vector<TutorCell>& cells = step()->cells;
  // Searched from the back, so the last entry for a cell decides if it is listed twice. A cell
  // listed for a swipe lets the touch through but leaves the step open until CheckTutorAction sees
  // the swipe.
  const auto listed = std::find_if(cells.rbegin(), cells.rend(), [cell](const auto& each) { return IsAt(each, cell); });
  if (listed == cells.rend()) return false;
  EndStepIf(listed->move == TutorMove::kClick);
  return true;
}

bool Tutorial::CheckTutorAction(Cell from, Direction direction) {
  const auto allows = [&](const TutorCell& listed) {
    // An entry for a tap has no direction, so it never matches a swipe.
    return IsAt(listed, from) && DirectionOf(listed.move) == direction;
  };
  return !IsActive() || EndStepIf(step() && std::ranges::any_of(step()->cells, allows));
}

bool Tutorial::CheckBooster(BoosterId id) {
  return !IsActive() || EndStepIf(step() && std::ranges::count(step()->boosters, id) > 0);
}

void Tutorial::TapMascot() { EndStepIf(step() && step()->mascot); }

bool Tutorial::EndStepIf(bool condition) {
  if (condition) EndStep();
  return condition;
}

void Tutorial::EndStep() {
  if (++tut_step_ < script_->steps.size()) return PerformStep();
  script_ = nullptr;
  // The overlay has to go together with the script, because step() reads the script whenever there
  // is an overlay.
  std::exchange(overlay_, nullptr)->RemoveFromParent();
  if (!board_.IsBusy()) board_.ShowTips();
}

}  // namespace torvane
