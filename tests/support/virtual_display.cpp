/*
 * Starts an Xvfb server, connects to it through Xlib, copies parts of its screen into screenshots
 * and asks windows to close. The members depend on each other in order: the server prints its
 * display number, the number gives the name, and the name opens the connection. They go in
 * reverse, so the connection closes before the server is stopped.
 */
#include "support/virtual_display.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

namespace torvane {

struct VirtualDisplay::Connection : std::unique_ptr<Display, decltype(&XCloseDisplay)> {
  using unique_ptr::unique_ptr;
};

// With -displayfd 1 the server picks a free display and prints its number once it is ready, so a
// first line of 7 gives the name ":7".
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", kScreen.width, kScreen.height)}),
      name_(":" + server_.FirstLine()),
      x_(std::make_unique<Connection>(XOpenDisplay(name_.c_str()), XCloseDisplay)) {
  if (!*x_) throw std::runtime_error("cannot open the display " + name_);
}

VirtualDisplay::~VirtualDisplay() = default;

Screenshot VirtualDisplay::Look(const Viewport& area) const {
  XImage* image =
      XGetImage(x_->get(), XDefaultRootWindow(x_->get()), area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  Screenshot shot{area.width, area.height, std::vector<std::uint8_t>(std::size_t{4} * area.width * area.height)};
  // This counts on 32-bit pixels in the order blue, green, red, unused, so pure red arrives as 0,
  // 0, 255. Rows of that size need no padding.
  const char* bgrx = image->data;
  for (std::uint8_t *rgba = shot.rgba.data(), *end = rgba + shot.rgba.size(); rgba != end; rgba += 4, bgrx += 4) {
    rgba[0] = bgrx[2], rgba[1] = bgrx[1], rgba[2] = bgrx[0], rgba[3] = 255;
  }
  XDestroyImage(image);
  return shot;
}

void VirtualDisplay::RequestClose(unsigned long window) const {
  XEvent request{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(x_->get(), "WM_PROTOCOLS", False),
                             .format = 32}};
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(x_->get(), "WM_DELETE_WINDOW", False));
  // With an empty event mask the event goes to the client that created the window.
  XSendEvent(x_->get(), window, False, NoEventMask, &request);
  // Xlib buffers requests, so without this the message could stay here unsent.
  XFlush(x_->get());
}

}  // namespace torvane
