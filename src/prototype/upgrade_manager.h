#pragma once

#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {

class UpgradeManager final : public UpgradeScreen {
 public:
  void InitUpgrade() override {}
};

}  // namespace torvane
