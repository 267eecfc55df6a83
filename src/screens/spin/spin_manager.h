#pragma once

#include <memory>

#include "shell/screens.h"

namespace torvane {

class BestPrizeStrip;
class BoxRow;
class ParticleEmitter;
class SpinBackdrop;
class Spotlight;
class StatusPlank;
struct GameData;

// The daily spin: the player picks one of three gift boxes, free once a day and otherwise for coins. A choice is paid
// at the touch, and its prize is granted only by the get button.
class SpinManager final : public SpinScreen {
 public:
  SpinManager();

  void InitSpin() override;
  void AlignUI() override;

  const BoxRow& box_cont() const { return *box_cont_; }
  const Spotlight& dark_cont() const { return *dark_cont_; }

 private:
  void CreateGifts();
  void AddControls();
  void AlignButtons();
  void EnableQuit(bool enabled);
  bool PayForChoice();
  void Framer() override;

  // The stages of a spin, in their order.
  void RunChooseBox(const DisplayObject& picture);
  void CreateFly(Vec2 target);
  void BoxArrived();
  void OpenBox();
  void OpenAll();
  void RunReward();
  void ReturnStart();

  std::shared_ptr<const GameData> data_;
  Ref<SpinBackdrop> back_cont_;
  Ref<BoxRow> box_cont_;
  Ref<BestPrizeStrip> best_cont_;
  Ref<StatusPlank> status_cont_;
  Ref<ParticleEmitter> ps_fly_;
  Ref<Button> quitButton_;
  Ref<Spotlight> dark_cont_;
  Ref<Button> getButton_;
};

}  // namespace torvane
