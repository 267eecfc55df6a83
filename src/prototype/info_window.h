#pragma once

#include <string_view>

#include "engine/clip.h"
#include "shell/panel.h"

namespace torvane {

// An avatar and its speech bubble, which spring up at once and shrink away at the end of their life.
class InfoWindow {
 public:
  InfoWindow(Container& stager, Ref<Clip> avatar, Ref<Image> avatar_back, Ref<Image> message_back,
             std::string_view message);

  void DestroyInfoWindow();

  static constexpr int cnt_max = 360;  // Its life, in frames.
  static constexpr double secs = cnt_max / 60.0;

  Ref<Clip> ava;
  Ref<Image> ava_back, mes_back;
  Ref<TextField> mes;
  Ref<Panel> mes_cont, ava_cont;
  int cnt = 0;

 private:
  void PlayAvatar();
  void PlayMessage();
};

}  // namespace torvane
