#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/application.h"

namespace torvane {

// Turns SDL's events into the calls that an Application is promised.
class SdlEvents {
 public:
  // Reports the first resize and the first activation at once: without a window manager no event would ever do so.
  SdlEvents(Application& application, SDL_Point pixel_size, float pixels_per_unit);

  // Reports a resize if the size has changed.
  void SetScreen(SDL_Point pixel_size, float pixels_per_unit);
  void Handle(const SDL_Event& event);

  bool active() const { return active_; }
  bool has_quit() const { return has_quit_; }

 private:
  struct Finger {
    SDL_TouchID device;
    SDL_FingerID id;
    SDL_FPoint position;
  };

  void HandleWindow(const SDL_WindowEvent& event);
  void HandleMouse(TouchPhase phase, Uint32 mouse, int x, int y);
  void HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  void Track(TouchPhase phase, const Finger& finger);
  void UpdateActivation();

  Application& application_;
  SDL_Point pixel_size_{};
  float pixels_per_unit_ = 1;
  std::vector<std::optional<Finger>> fingers_;  // The index is the number that the application knows a finger by.
  bool focused_ = true;
  bool visible_ = true;
  bool active_ = false;
  bool has_quit_ = false;
};

}  // namespace torvane
