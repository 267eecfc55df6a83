/*
 * Routes touches on a screen to named actions and passes layout and closing on to its windows.
 * Once Listen has run, a finished touch goes to ControlUnder, and the name of the control found
 * there selects the action. SocialScreen adds a single overlay that can be put up and taken down.
 */
#include "shell/screen.h"

#include "shell/busy_overlay.h"
#include "shell/config.h"
#include "shell/game.h"

namespace torvane {

Screen::Screen(const WindowOptions& options) : winds(*this, options) {
  controls.Add({{"no", CloseAction()}, {options.notice.ok_control, CloseAction()}});
}

void Screen::AlignUI() { winds.AlignUI(); }

ControlTable::Action Screen::CloseAction() {
  return [this](DisplayObject& control) { winds.FadeWindow(control); };
}

void Screen::Listen() {
  OnTouch(listening_, [this](const Touch& touch) { onTouch(touch); });
  Config::stage->OnFrame(listening_, [this] { Framer(); });
}

void Screen::StopListening() { listening_.Renew(); }

void Screen::TearDown() {
  StopListening();
  winds.Clear();
}

void Screen::onTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::kEnded) return;
  if (DisplayObject* control = ControlUnder(touch)) controls.Run(control->name, *control);
}

DisplayObject* Screen::ControlUnder(const Touch& touch) const {
  if (!touch.target || !Config::main->TakesTouch(*this, *touch.target)) return nullptr;
  // Goes all the way to the root, as one hidden or untouchable ancestor is enough to rule the
  // control out.
  for (const DisplayObject* object = touch.target; object; object = object->Parent()) {
    if (!object->touchable || !object->visible) return nullptr;
  }
  DisplayObject* control = touch.target;
  // Tries the target, its parent and its grandparent, so that a touch on an unnamed part of a
  // button still finds the button.
  for (int generation = 0; control && generation < 3; ++generation, control = control->Parent()) {
    if (!control->name.empty()) return control;
  }
  return nullptr;
}

void SocialScreen::CreateBlock(std::string_view text_id) {
  if (!block_) block_ = Add<BusyOverlay>(text_id);
}

void SocialScreen::RemoveBlock() {
  // Leaves block_ empty, so that the next CreateBlock makes a new overlay.
  if (block_) std::exchange(block_, nullptr)->RemoveFromParent();
}

void SocialScreen::AlignUI() {
  if (block_) block_->AlignUI();
  Screen::AlignUI();
}

}  // namespace torvane
