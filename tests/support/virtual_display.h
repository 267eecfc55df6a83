#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "support/process.h"
#include "support/screenshot.h"

namespace torvane {

// An X server of its own, on a free display and without a window manager.
class VirtualDisplay {
 public:
  static constexpr Viewport kScreen{.width = 1280, .height = 1024};

  VirtualDisplay();
  ~VirtualDisplay();

  // What makes a Process use this display and no other.
  std::vector<std::string> Environment() const { return {"DISPLAY=" + name_, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}; }

  Screenshot Look(const Viewport& area = kScreen) const;
  // What a window manager's close button does.
  void RequestClose(unsigned long window) const;

 private:
  struct Connection;

  Process server_;
  std::string name_;
  std::unique_ptr<Connection> x_;
};

}  // namespace torvane
