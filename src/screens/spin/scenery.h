#pragma once

#include <span>

#include "engine/atlas.h"
#include "screens/spin/prize_draw.h"
#include "shell/panel.h"

namespace torvane {

// The tent behind the boxes, which steps back out of focus while a box is open.
class SpinBackdrop : public Panel {
 public:
  explicit SpinBackdrop(const Atlas& atlas);

  void AlignUI();
  void Recede();
  void Return();

 private:
  Ref<Image> back_2_;  // The sharp copy, over a blurred one.
};

// The banner of the best prizes, which hangs from the top of the stage between spins.
class BestPrizeStrip : public Panel {
 public:
  BestPrizeStrip(const Atlas& atlas, std::span<const GiftData> best_prize);

  void AlignUI();
  void SlideAway();
  void SlideBack();

 private:
  void CreateBestCont(std::span<const GiftData> best_prize);

  bool away_ = false;
};

// Darkens the stage on both sides of a lit, soft-edged band.
class Spotlight : public Panel {
 public:
  explicit Spotlight(const Atlas& atlas);

  void AimAt(double dark_x);
  // The fade waits until the chosen box has begun to open.
  void CreateDark();
  void HideDark();

  Rect LitBand() const;

 private:
  Ref<Image> AddShade(const Region& picture);

  Ref<Image> dark_left_, dark_left_2_, dark_right_, dark_right_2_;
};

}  // namespace torvane
