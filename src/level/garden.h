#pragma once

#include "shell/panel.h"

namespace torvane {

// The level's backdrop, which goes out of focus when play starts.
class Garden : public Panel {
 public:
  explicit Garden(const Region& picture);

  void Defocus();
  void AlignUI();

 private:
  Ref<Image> sky_;
  Ref<Image> sky_2_;  // The sharp copy.
};

}  // namespace torvane
