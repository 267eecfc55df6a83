#pragma once

#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {

class BankManager final : public BankScreen {
 public:
  void InitBank(Mode, int) override {}
};

}  // namespace torvane
