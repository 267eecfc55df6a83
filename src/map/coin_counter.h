#pragma once

#include "shell/panel.h"

namespace torvane {

// The coins at the top right of the map. It is also the way into the bank.
class CoinCounter : public Panel {
 public:
  CoinCounter();

  void AlignUI();
  void Show();

 private:
  Ref<Image> coin_back_;
  Ref<Image> coin_icon_;
  Ref<TextField> plus_txt_;
  Ref<TextField> coin_txt_;
};

}  // namespace torvane
