/*
 * Builds a framed window around an origin at its centre, which is why its buttons are placed from
 * half its size or at x = 0.
 */
#include "shell/window_pattern.h"

#include "shell/window_frame.h"

namespace torvane {

WindowPattern::WindowPattern(std::string_view kind, Vec2 size) : kind(kind), size(size) {
  name = "Window Container";
  Add<WindowFrame>()->Fit({-size / 2, size});
}

Ref<Button> WindowPattern::AddCloseCross(std::string_view control) {
  // In a window of 716 by 544, the cross lands at (330, -240).
  return AddButton(control, "", {.at = {size.x / 2 - 28, 32 - size.y / 2}, .picture = "new_exit_btn"});
}

Ref<Button> WindowPattern::AddOkButton(std::string_view control, double y, double label_size) {
  return AddButton(control, "OK", {.at = {0, y}, .size = label_size});
}

}  // namespace torvane
