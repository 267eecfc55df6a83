#pragma once

#include "engine/atlas.h"
#include "online/post_gift.h"
#include "shell/panel.h"

namespace torvane {

// The title's controls: "START", the login button "fb" with its "info_fb", and "POSTGIFT" with its gift and countdown.
class TitleButtons : public Panel {
 public:
  explicit TitleButtons(const Atlas& atlas);

  // In portrait START hangs under the logo.
  void AlignUI(double logo_bottom);
  void HideLoginButtons();
  void EnableStart(bool enabled) { goButton_->touchable = enabled; }
  PostGift::View PostGiftView() const { return {postButton_, gift_img_, post_txt_}; }

 private:
  Ref<Button> AddTitleButton(const Region& picture, std::string_view control, std::string_view text_id, double size);
  double ButtonScale() const;
  void AlignGift();
  void AlignCountdown();

  Ref<Button> goButton_;
  Ref<Button> fbButton_;
  Ref<Button> infoButton_;
  Ref<Button> postButton_;
  Ref<Image> gift_img_;
  Ref<TextField> post_txt_;
};

}  // namespace torvane
