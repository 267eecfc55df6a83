#pragma once

#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {

class SpinManager final : public SpinScreen {
 public:
  void InitSpin() override {}
};

}  // namespace torvane
