#pragma once

#include "shell/game_data.h"
#include "shell/panel.h"

namespace torvane {

// One lot's row in the bank, with its top left corner at the origin. Only its button, "take_lot", takes touches.
class BankTab : public Panel {
 public:
  static constexpr double kWidth = 580;

  explicit BankTab(BankLot offered);

  const BankLot lot;

 private:
  void AddBackground();
  void AddSticker(double middle);
};

}  // namespace torvane
