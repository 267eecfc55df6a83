#pragma once

#include <functional>
#include <vector>

#include "screens/spin/gift_box.h"

namespace torvane {

// The three boxes, and what becomes of them once one is chosen. Its touchability is what allows a choice.
class BoxRow : public Container {
 public:
  BoxRow(const Atlas& atlas, const ParticleConfig& fountain);

  void AlignUI();

  // The box that `picture` belongs to becomes the chosen one, and holds `gift`.
  void Choose(const DisplayObject& picture, const GiftData& gift);
  // The chosen box rises and grows for 0.3 s.
  void Raise(std::function<void()> on_raised);
  // Opens the two boxes that were passed over. One of them, by lot, shows a demo prize.
  void OpenOthers(const DailySpinData& tables);
  // Everything sinks back and shuts, in 0.5 s.
  void Recover(std::function<void()> on_recovered);

  // From right to left.
  const std::vector<Ref<GiftBox>>& boxes() const { return boxes_; }
  // The latest choice; null before the first.
  GiftBox* aim_box() const { return aim_box_; }
  // Where on the stage the flight and the spotlight aim at it.
  Vec2 AimPoint() const;

 private:
  std::vector<Ref<GiftBox>> boxes_;
  GiftBox* aim_box_ = nullptr;
  double rest_width_ = 0;
};

}  // namespace torvane
