#pragma once

#include "engine/atlas.h"
#include "shell/countdown.h"
#include "shell/panel.h"

namespace torvane {

// The scale, in portrait, of what keeps its size in pixels. A coarse screen is not allowed to crowd the plank.
double PixelScale();

// The plank under the boxes: what a choice costs and, while it is not free, the countdown to the next free one.
class StatusPlank : public Panel {
 public:
  // Decides from the saved time whether the next choice is free.
  explicit StatusPlank(const Atlas& atlas);

  void AlignUI();
  void Framer();
  // The free choice has been made: a new period starts now, and is saved.
  void CreateSpinTime();

  Vec2 CostPosition() const { return cost_txt_->Position(); }

 private:
  Ref<Image> AddPiece(const Atlas& atlas, std::string_view picture, double anchor_x);
  void AlignCountdown();
  void FitOnFace(TextField& text) const;
  void UpdateSpinCd();
  void UpdateStatus();

  int spin_cd_remain_;
  FrameCounter tick_;
  Ref<Image> middle_, left_, right_;
  Ref<TextField> time_title_txt_, time_txt_, status_txt_, cost_txt_;
  Ref<Image> cost_icon_;
};

}  // namespace torvane
