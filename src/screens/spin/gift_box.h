#pragma once

#include <functional>

#include "engine/atlas.h"
#include "engine/clip.h"
#include "engine/particle_emitter.h"
#include "screens/spin/prize_draw.h"
#include "shell/panel.h"

namespace torvane {

// One of the spin's boxes, with its top left corner at the origin. Its back and lid, both named "box", take touches.
class GiftBox : public Panel {
 public:
  // The chosen box opens with a fountain and turning rays, the others without.
  enum class Flourish { kCool, kPlain };

  static constexpr double kRestScale = 0.7;

  GiftBox(const Atlas& atlas, const ParticleConfig& fountain);

  // Puts a prize inside, out of sight.
  void CreateGift(const GiftData& gift);
  // Lifts the lid, and the prize after it; that has risen 1.5 s later.
  void Open(
      Flourish flourish, std::function<void()> on_risen = [] {});
  // Lowers the prize and then the lid; the box is empty 0.5 s later.
  void Recover(std::function<void()> on_empty = [] {});

  const GiftData& gift_data() const { return gift_data_; }

 private:
  void HatOut(Flourish flourish);
  // The fountain from the open box, for the chosen one only.
  void RunParts(Flourish flourish);
  void GiftOut(Flourish flourish, std::function<void()> on_risen);
  void HatDown();
  void HideGift(std::function<void()> on_empty);

  Ref<Clip> box_hat_;
  Ref<ParticleEmitter> ps_fly_;
  Ref<Panel> gift_cont_;
  Ref<Image> gift_splash_;
  GiftData gift_data_;
};

}  // namespace torvane
