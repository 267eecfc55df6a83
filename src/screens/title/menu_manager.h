#pragma once

#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {

class MenuManager final : public MenuScreen {
 public:
  void InitMenu() override {
    Config::RegisterFont();
    Listen();
  }
  void HideLoginButtons() override {}
  void CreatePostTime() override {}
  void CreateWindow(std::string_view) override {}
};

}  // namespace torvane
