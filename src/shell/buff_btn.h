#pragma once

#include "shell/game_data.h"
#include "shell/panel.h"

namespace torvane {

// A booster's icon with the number in stock, or with a padlock. It is named "buff" and its origin is the icon's centre.
// Freeing it takes its shade and count along, which is all that DestroyBuff has to do at the level's teardown.
class BuffBtn : public Panel {
 public:
  BuffBtn(BoosterData booster, bool locked);

  // Whether a level with this global number shows the booster locked.
  static bool IsLockedOn(const BoosterData& booster, int level) { return level - 1 < booster.unlock; }

  // Shows the stock as it is now: the count, or "+" for none.
  void TextUpdate();

  int cnt() const;

  const BoosterData booster;
  const bool lock;

 private:
  Ref<TextField> cnt_text_;
};

// Calls TextUpdate on every booster button inside `container`.
void UpdateBuffTexts(Container& container);

}  // namespace torvane
