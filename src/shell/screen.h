#pragma once

#include <string_view>

#include "shell/control_table.h"
#include "shell/panel.h"
#include "shell/window_stack.h"

namespace torvane {

class BusyOverlay;

// What all screens have in common. A screen is one child of the root and holds everything that it shows, so it hears
// only its own touches, and its objects, tweens, listeners and pending answers all end with it.
class Screen : public Panel {
 public:
  // Lays the screen out for Config::orient and Config::space. An override ends by calling this, for the windows.
  virtual void AlignUI();

  // Shows the current language.
  virtual void RefreshText() { RetextByName(*this); }

  // The action of a control that only closes its window.
  ControlTable::Action CloseAction();

  WindowStack winds;
  ControlTable controls;  // Has "no" and the notice's OK from the start.

 protected:
  explicit Screen(const WindowOptions& options = {});

  // Starts and stops the calls of onTouch and Framer.
  void Listen();
  void StopListening();
  // Stops listening and disposes of the windows.
  void TearDown();

  // By default, runs the action of the tapped control.
  virtual void onTouch(const Touch& touch);
  virtual void Framer() {}

  // The control that a touch is on: its target, or else the target's parent or grandparent, whichever first has a name.
  // Null if it can no longer act, as happens to a second finger when the first has closed its window or left the
  // screen.
  DisplayObject* ControlUnder(const Touch& touch) const;

 private:
  Lifetime listening_;
};

// A screen from which the player can log in, and which the online services therefore talk to.
class SocialScreen : public Screen {
 public:
  // Opens a window that needs nothing but its kind. A kind that the screen does not have opens nothing.
  virtual void CreateWindow(std::string_view kind) = 0;

  // Show and remove the busy overlay. A second one leaves the first as it is.
  virtual void CreateBlock(std::string_view text_id);
  virtual void RemoveBlock();
  bool IsBlocked() const { return block_ != nullptr; }

  void AlignUI() override;

  bool just_logined = false;  // A login was started here, so its results are shown here.

 protected:
  using Screen::Screen;

 private:
  Ref<BusyOverlay> block_;
};

}  // namespace torvane
