#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/panel.h"

namespace torvane {

inline constexpr Vec2 kDefaultWindowSize{716, 544};

// A panel that belongs to a window but lies against an edge of the stage, at the stage's own scale.
class SidePanel : public Panel {
 public:
  virtual void AlignUI() = 0;
};

// One modal window: its frame and all that is in it, around an origin at its centre.
class WindowPattern : public Panel {
 public:
  WindowPattern(std::string_view kind, Vec2 size);

  Ref<Button> AddCloseCross(std::string_view control);
  // A green "OK" on the centre line.
  Ref<Button> AddOkButton(std::string_view control, double y, double label_size = 30);

  bool IsClosing() const { return !touchable; }

  const std::string kind;
  const Vec2 size;
  int vert_offset = 0;  // Added to its y in portrait.
  Ref<SidePanel> pic_cont;
  std::function<void()> on_disposed;
};

}  // namespace torvane
