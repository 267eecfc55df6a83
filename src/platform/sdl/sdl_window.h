#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace torvane {

// A resizable window whose OpenGL ES 3 context is current for as long as it lives.
class SdlWindow {
 public:
  // Throws std::runtime_error when there is no display, or none that can draw.
  SdlWindow(const std::string& title, int width, int height);

  // The drawable size, which on a dense display exceeds the size in the units that SDL reports the mouse in.
  SDL_Point PixelSize() const;
  float PixelsPerUnit() const;
  double Dpi() const;

  void Present();
  // Makes a new context current in place of a lost one.
  void ReplaceContext();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace torvane
