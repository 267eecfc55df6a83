#pragma once

#include "shell/panel.h"

namespace torvane {

// The top of the bank: the player's coins, the title and the exit "no_bank".
class BankHeader : public Panel {
 public:
  // The title tells how many coins are lacking, if any are.
  explicit BankHeader(int lack);

  void ShowCoins();
  void AlignUI();

 private:
  Ref<TextField> AddTitle(int lack);

  Ref<Button> exit_;
  Ref<TextField> title_text_;
  Ref<Image> coin_ind_;
  Ref<Image> coin_icon_;
  Ref<TextField> coin_txt_;
};

}  // namespace torvane
