#pragma once

#include "board/cell.h"
#include "level/goal_flights.h"
#include "level/right_panel.h"
#include "shell/screen.h"

namespace torvane {

class Board;

// The boosters in play: choosing one, using it and paying for it from the stock.
class Boosters {
 public:
  // What the boosters act on; all of it must outlive them.
  struct Setup {
    SocialScreen& screen;
    Board& board;
    Limit& limit;
    LimitPanel& limit_panel;
    RightPanel& cont_right;
    GoalFlights& flights;
    Image& dark;  // Dims everything but the board and the right panel.
  };

  explicit Boosters(const Setup& setup) : level_(setup) {}

  bool TakesTaps() const;
  // Selects a targeted booster, or opens the window that asks, sells or explains.
  void Tap(BuffBtn& button);
  // Applies the selected booster.
  void RunBuff(Cell cell, Vec2 position);
  void StopBuff();
  // Runs the instant booster that was confirmed, if one was.
  void UseInstantBuff();
  void Charge(BoosterId id);

  bool IsSelecting() const { return selected_ != nullptr; }
  // The booster last tapped, which its windows are about.
  const BoosterData& temp_buff() const { return temp_buff_->booster; }

  bool tut_buff = false;   // The next use is the tutorial's treat.
  bool buff_user = false;  // An instant booster was confirmed and waits for its window to go.

 private:
  void Select(const BuffBtn& button);
  void FadeDark(double alpha, double seconds);

  Setup level_;
  const BuffBtn* temp_buff_ = nullptr;
  const BuffBtn* selected_ = nullptr;
};

}  // namespace torvane
