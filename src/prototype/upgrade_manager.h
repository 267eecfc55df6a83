#pragma once

#include <vector>

#include "prototype/tab.h"
#include "prototype/upgrade_list.h"
#include "shell/screens.h"

namespace torvane {

// The castle-defence prototype's shop, to which no control of the game leads. It is laid out on an upright page 640
// units wide, which is centred on the stage and shrunk to fit a narrow one. Its controls act as soon as they are
// touched.
class UpgradeManager final : public UpgradeScreen {
 public:
  void InitUpgrade() override;
  void AlignUI() override;

  const std::vector<Ref<Tab>>& tabs() const { return tabs_; }

 private:
  void AddTopPanel();

  void onTouch(const Touch& touch) override;
  void HandleTouch(const Touch& touch);
  void Framer() override { cont_->Glide(); }

  void OfferUpgrade(int index);
  void CreateUpgradeWindow(bool enough);
  void FadeUpgradeWindow();
  void CloseUpgradeWindow();
  void BuyUpgrade();
  void TransformUpgrade(int index);

  Vec2 PageCenter() const;

  Ref<Image> backdrop_;
  Ref<Panel> page_;
  Ref<UpgradeList> cont_;
  std::vector<Ref<Tab>> tabs_;
  Ref<TextField> coins_;
  Ref<Panel> cont_wind_;  // Null while there is no window.
  int cur_buy_ = 0;
};

}  // namespace torvane
