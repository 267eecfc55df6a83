/*
 * Opens the game's window through SDL and gives it an OpenGL ES 3 context. Video is the first
 * member, so the display driver is settled and SDL's video subsystem runs before the window is
 * made; destruction goes backwards, from context to window to video. The constructor leaves the
 * context to ReplaceContext, which also serves when a context is lost later. Failing to start
 * video, open the window or make the context throws std::runtime_error.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace torvane {
namespace {

constexpr double kUsualDpi = 96;

// Call it straight after the SDL call that failed, since a later one may overwrite the error text.
[[noreturn]] void Fail(const char* what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

bool IsSet(const char* variable) {
  // A variable set to nothing counts as unset.
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself SDL ends up on its offscreen driver, and the game would run unseen.
void AllowOnlyRealDisplays() {
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool has_wayland = IsSet("WAYLAND_DISPLAY");
  if (!has_wayland && !IsSet("DISPLAY")) throw std::runtime_error("no display: DISPLAY is not set");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, has_wayland ? "wayland,x11" : "x11");
}

}  // namespace

SdlWindow::Video::Video() {
  AllowOnlyRealDisplays();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
  // SDL reads these attributes when it creates the window and context, so they have to come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) Fail("cannot open a window");
  ReplaceContext();
}

SDL_Point SdlWindow::PixelSize() const {
  SDL_Point size{};
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

float SdlWindow::PixelsPerUnit() const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return static_cast<float>(PixelSize().x) / static_cast<float>(std::max(width, 1));
}

double SdlWindow::Dpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), nullptr, nullptr, &dpi);
  // The figure stays 0 when SDL cannot tell. A window 800 units wide with 1600 pixels then gives
  // 96 * 2 = 192.
  return dpi > 0 ? dpi : kUsualDpi * PixelsPerUnit();
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_.get()); }

void SdlWindow::ReplaceContext() {
  context_.reset();
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail("the display cannot draw with OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
}

}  // namespace torvane
