/*
 * Takes a tap on a booster button either to a window or to a selection that waits for a board
 * cell. A targeted booster goes through Tap, Select and RunBuff; an instant one goes through Tap,
 * its window and then UseInstantBuff, which acts only if buff_user has been set. Both paths end in
 * Charge, unless tut_buff makes the use free.
 */
#include "level/boosters.h"

#include "board/board.h"
#include "shell/booster_stock.h"
#include "shell/config.h"

namespace torvane {
namespace {

bool IsInstant(BoosterId id) {
  return id == BoosterId::kTotal || id == BoosterId::kPlusMove || id == BoosterId::kPlusTime;
}

}  // namespace

bool Boosters::TakesTaps() const { return !level_.board.HasPendingWork() && !level_.board.IsClosed(); }

void Boosters::Tap(BuffBtn& button) {
  temp_buff_ = &button;
  if (button.lock) {
    StopBuff();
    level_.screen.CreateWindow("locked buff");
  } else if (button.cnt() == 0 && !tut_buff) {
    level_.screen.CreateWindow("buy buff");
  } else if (IsInstant(button.booster.id)) {
    level_.screen.CreateWindow("use_instant_buff");
  } else {
    Select(button);
  }
}

void Boosters::RunBuff(Cell cell, Vec2 position) {
  const BoosterId id = selected_->booster.id;
  const StrikeResult result = level_.board.Strike(id, cell, position);
  if (result == StrikeResult::kIgnored) return;
  // The exchange comes first, so a strike that is not ignored uses up the free turn even when its
  // result is not kApplied.
  if (!std::exchange(tut_buff, false) && result == StrikeResult::kApplied) Charge(id);
  StopBuff();
}

void Boosters::StopBuff() {
  if (!std::exchange(selected_, nullptr)) return;
  level_.cont_right.HideSelection();
  FadeDark(0, 0.2);
}

void Boosters::UseInstantBuff() {
  if (!std::exchange(buff_user, false)) return;
  // Needs an earlier Tap, which sets the button read here.
  const BoosterData& booster = temp_buff();
  if (booster.id == BoosterId::kTotal) {
    level_.board.HideTips();
    level_.board.Reshuffle();
  } else {
    if (booster.id == BoosterId::kPlusTime) {
      level_.limit.AddTime(booster.amount);
    } else {
      level_.limit.AddMoves(booster.amount);
      level_.limit_panel.UpdateMoves();
    }
    level_.flights.Burst(level_.limit_panel.CounterOnStage(), 0.5);
  }
  if (!std::exchange(tut_buff, false)) Charge(booster.id);
}

void Boosters::Charge(BoosterId id) {
  ChargeBooster(id);
  UpdateBuffTexts(level_.cont_right);
}

void Boosters::Select(const BuffBtn& button) {
  level_.cont_right.ShowSelection(button);
  // Going from one booster to another only moves the highlight, as the stage is already dimmed.
  if (std::exchange(selected_, &button)) return;
  level_.board.HideTips();
  // A dimming that is still fading out from the last selection starts again from clear.
  level_.dark.alpha = 0;
  FadeDark(0.6, 0.3);
}

void Boosters::FadeDark(double alpha, double seconds) {
  // An older fade must go first, or both would pull alpha to different ends.
  Config::tweens().Remove(level_.dark);
  Config::tweens().To(level_.dark, seconds, {.alpha = alpha});
}

}  // namespace torvane
