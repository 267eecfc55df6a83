#pragma once

#include "shell/panel.h"

namespace torvane {

// The hearts at the top left of the map, with the countdown to the next one.
class HeartsDisplay : public Panel {
 public:
  // Reads the hearts from the store and catches them up with the wall clock.
  explicit HeartsDisplay(int cd_time);

  void AlignUI();

  // While the countdown runs, the screen calls UpdateHeartCd once a displayed second. The step after 00:00 gives the
  // heart.
  bool timed() const { return timed_; }
  void UpdateHeartCd();
  void SetClock(int heart_cd_remain);
  void StopClock();

  // Shows the hearts and the countdown as they are now, in the current language.
  void Show();

 private:
  const int cd_time_;
  int heart_cd_remain_ = 0;
  bool timed_ = false;

  Ref<Image> heart_back_;
  Ref<Image> heart_sign_;
  Ref<Image> endless_;
  Ref<TextField> heart_txt_;
  Ref<TextField> heart_num_txt_;
};

}  // namespace torvane
