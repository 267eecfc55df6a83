#pragma once

#include "shell/panel.h"

namespace torvane {

// The picture between two screens: a ship that rocks on the waves, over a sky that covers the stage and takes its
// touches.
class LoadingTransition : public Panel {
 public:
  LoadingTransition();

  void AlignUI();

 private:
  Ref<Image> dark_;
  Ref<Image> load_splash_;  // The ship.
  Ref<Image> treasure_;     // The waves.
  Ref<TextField> load_mes_;
};

}  // namespace torvane
