#pragma once

#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {

class LevelManager final : public LevelScreen {
 public:
  void InitLevel(int, int) override {}
  void CreateWindow(std::string_view) override {}
};

}  // namespace torvane
