/*
 * Boils SDL events down to resizes, touches, activation and quitting. Handle first updates the
 * flags for focus, visibility and quitting, then UpdateActivation compares them with what the
 * application was last told and reports a change. Mouse and finger events are both converted to
 * screen pixels and meet in Track, which numbers the fingers and passes touches on only while the
 * application is active.
 */
#include "platform/sdl/sdl_events.h"

#include <algorithm>

namespace torvane {

SdlEvents::SdlEvents(Application& application, SDL_Point pixel_size, float pixels_per_unit)
    : application_(application) {
  // The size goes first, so that the application knows it when it is activated.
  SetScreen(pixel_size, pixels_per_unit);
  UpdateActivation();
}

void SdlEvents::SetScreen(SDL_Point pixel_size, float pixels_per_unit) {
  // Stored before the early return, because the scale can change while the pixel size stays the
  // same.
  pixels_per_unit_ = pixels_per_unit;
  if (pixel_size.x == pixel_size_.x && pixel_size.y == pixel_size_.y) return;
  pixel_size_ = pixel_size;
  application_.Resize(pixel_size.x, pixel_size.y);
}

void SdlEvents::Handle(const SDL_Event& event) {
  if (has_quit_) return;
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: has_quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: visible_ = false; break;
    case SDL_APP_DIDENTERFOREGROUND: visible_ = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      HandleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::kBegan : TouchPhase::kEnded, event.button.which,
                  event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION: HandleMouse(TouchPhase::kMoved, event.motion.which, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: HandleFinger(TouchPhase::kBegan, event.tfinger); break;
    case SDL_FINGERMOTION: HandleFinger(TouchPhase::kMoved, event.tfinger); break;
    case SDL_FINGERUP: HandleFinger(TouchPhase::kEnded, event.tfinger); break;
    default: break;
  }
  // Quitting counts as leaving the foreground, so an active application sees its touches ended and
  // Deactivate before Quit.
  UpdateActivation();
  if (has_quit_) application_.Quit();
}

void SdlEvents::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = visible_ = true; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: visible_ = false; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: visible_ = true; break;
    default: break;
  }
}

// SDL can dress a finger up as a mouse and a mouse as a finger; only the original of each counts.
void SdlEvents::HandleMouse(TouchPhase phase, Uint32 mouse, int x, int y) {
  if (mouse == SDL_TOUCH_MOUSEID) return;
  // A mouse reports window units and a finger fractions of the window: 100 units at 2 pixels each
  // and 0.25 of 800 pixels both give 200.
  const SDL_FPoint position{static_cast<float>(x) * pixels_per_unit_, static_cast<float>(y) * pixels_per_unit_};
  Track(phase, {.device = SDL_MOUSE_TOUCHID, .id = 0, .position = position});
}

void SdlEvents::HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const SDL_FPoint position{event.x * static_cast<float>(pixel_size_.x), event.y * static_cast<float>(pixel_size_.y)};
  Track(phase, {.device = event.touchId, .id = event.fingerId, .position = position});
}

void SdlEvents::Track(TouchPhase phase, const Finger& finger) {
  auto slot = std::ranges::find_if(fingers_, [&finger](const std::optional<Finger>& down) {
    return down && down->device == finger.device && down->id == finger.id;
  });
  const bool is_down = slot != fingers_.end();
  // Drops a second press of a finger that is down, and any move or release of one that is not,
  // such as a mouse moving with no button held.
  if (!active_ || is_down == (phase == TouchPhase::kBegan)) return;

  // The lowest free number is used again: if 0 lifts while 1 stays down, the next finger becomes
  // 0. Released slots are emptied but not erased, since erasing would renumber the fingers behind
  // them.
  if (!is_down) slot = std::ranges::find_if(fingers_, [](const std::optional<Finger>& down) { return !down; });
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  *slot = finger;
  if (phase == TouchPhase::kEnded) slot->reset();
  application_.Touch(static_cast<int>(slot - fingers_.begin()), phase, finger.position.x, finger.position.y);
}

void SdlEvents::UpdateActivation() {
  const bool in_foreground = focused_ && visible_ && !has_quit_;
  if (in_foreground == active_) return;
  if (in_foreground) {
    application_.Activate();
  } else {
    // The release of a finger that is still down will go to some other window.
    for (const std::optional<Finger> finger : fingers_) {
      // Track ignores touches once `active_` is false, so the flag changes only after this loop.
      // Ending a finger never grows the vector, which keeps the iteration valid.
      if (finger) Track(TouchPhase::kEnded, *finger);
    }
    application_.Deactivate();
  }
  active_ = in_foreground;
}

}  // namespace torvane
