#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace torvane {

// The real program in its window, known only by its pixels and worked only by the mouse. Positions are in pixels.
class GameWindow {
 public:
  // Runs `command` and waits for the window to appear.
  GameWindow(const VirtualDisplay& display, std::vector<std::string> command, std::vector<std::string> environment);

  Process& program() { return program_; }

  // Looks until `condition` holds. Throws when the program ends or patience runs out, leaving the last look as a PNG.
  void Watch(const std::string& what, const std::function<bool(const Screenshot&)>& condition);

  void Click(Vec2 at) { Drag(at, at); }
  void Drag(Vec2 from, Vec2 to);
  void Resize(int width, int height);
  void Hide();
  void Close() { display_.RequestClose(window_); }

 private:
  void Xdotool(const std::string& words) const;

  const VirtualDisplay& display_;
  Process program_;
  unsigned long window_ = 0;
};

}  // namespace torvane
