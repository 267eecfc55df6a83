#pragma once

#include <optional>

#include "online/post_gift.h"
#include "shell/countdown.h"
#include "shell/screens.h"

namespace torvane {

class TitleButtons;
class TitleCover;

// The title, on which the game opens. Being first, it also registers the font and settles the install's identity.
class MenuManager final : public MenuScreen {
 public:
  MenuManager();

  void InitMenu() override;
  void AlignUI() override;
  void CreateWindow(std::string_view kind) override;
  void HideLoginButtons() override;
  void CreatePostTime() override { post_gift_->CreatePostTime(); }

 private:
  void AddControls();
  void Framer() override;

  Ref<TitleCover> cover_;
  Ref<TitleButtons> buttons_;
  std::optional<PostGift> post_gift_;
  FrameCounter tick_;
};

}  // namespace torvane
