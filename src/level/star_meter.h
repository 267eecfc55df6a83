#pragma once

#include <array>

#include "level/score.h"
#include "shell/panel.h"

namespace torvane {

class Atlas;

// The block of the left panel that shows the score, and the bar that fills towards the three stars.
class StarMeter : public Panel {
 public:
  static constexpr Vec2 kSize{196, 170};

  StarMeter(const Score& score, const Atlas& atlas);

  void UpdateScore();
  // The leaves grow from the block's top corners in landscape and from its bottom ones in portrait.
  void AlignUI();

  // A point of a star's picture, measured from its top left corner. Stars count from 1.
  Vec2 StarOnStage(int star, Vec2 point) const { return star_signs_[star - 1]->LocalToStage(point); }

 private:
  // The frame, the fill with its three marks, the stars, still hidden, and the score. All keep their places in the
  // block, which the layout moves as a whole, so no CorrectStars has to re-place them against the column's scale.
  void CreateStars(const Atlas& atlas);

  const Score& score_;
  Ref<Panel> leaves_;
  Ref<Image> prog_line_;
  std::array<Ref<Image>, kMaxStars> star_signs_;
  Ref<TextField> score_txt_;
};

}  // namespace torvane
