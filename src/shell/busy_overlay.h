#pragma once

#include <string_view>

#include "shell/panel.h"

namespace torvane {

// Dims the stage and takes its touches while the social network has yet to answer.
class BusyOverlay : public Panel {
 public:
  explicit BusyOverlay(std::string_view text_id);

  void AlignUI();

 private:
  Ref<Image> black_fon_;
  Ref<Image> load_icon_;
  Ref<TextField> load_txt_;
};

}  // namespace torvane
