/*
 * Opens, fades, realigns and disposes of modal windows, which `winds_` lists from oldest to newest
 * and which share one dim layer. A slow close takes two steps: Fade makes the window untouchable
 * and starts a tween, and the end of that tween calls CheckWindows, which disposes of what has
 * shrunk enough. Clear skips the fade and disposes of everything at once. The dim layer goes with
 * the last window.
 */
#include "shell/window_stack.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kClosedScale = 0.5;
constexpr double kDisposableScale = 0.8;

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

// The orientation's window scale, or as much less as it takes to fit the stage. The window stands on the stage's
// centre line, so its wider half decides: a close cross that juts out on the right stays on the stage.
double FittedScale(const WindowPattern& window) {
  const double scale = Config::IsPortrait() ? Config::wind_scale_port : Config::wind_scale_land;
  const Rect bounds = window.LocalBounds();
  // A window that reaches from -358 to 372 counts as 744 wide, so a space of 700 allows a scale of
  // about 0.94.
  return std::min(scale, Config::space / (2 * std::max(-bounds.x, bounds.Right())));
}

}  // namespace

double WindowStack::PortraitY(const WindowPattern& window) const {
  return kStageHeight / 2.0 + (options_.portrait_offset ? window.vert_offset : 0);
}

WindowPattern& WindowStack::Open(std::string_view kind, const Builder& build, Vec2 size) {
  Call(hooks.before_open);
  if (options_.dim_layer && !wind_black_) wind_black_ = parent_.AddCover("half_dark");

  const auto window = std::make_shared<WindowPattern>(kind, size);
  winds_.push_back(window);
  build(*window);
  if (window->pic_cont) parent_.AddChild(window->pic_cont);
  parent_.AddChild(window);

  // Has to follow `build`, because the scale depends on the bounds of what was put in.
  const double scale = FittedScale(*window);
  window->MoveTo({Config::CenterX(), Config::IsPortrait() ? PortraitY(*window) : kStageHeight / 2.0});
  window->SetScale(scale / 2);
  window->alpha = 0;
  Config::tweens().To(*window, kFadeSeconds, {.alpha = 1, .scale = scale});

  Call(hooks.after_open);
  return *window;
}

void WindowStack::FadeWindow(const DisplayObject& part) {
  for (const auto& window : winds_) {
    if (part.IsWithin(*window)) Fade(*window);
  }
}

void WindowStack::CloseWindsSlow() {
  std::for_each(winds_.rbegin(), winds_.rend(), [this](const auto& window) { Fade(*window); });
}

void WindowStack::Clear() {
  DisposeIf([](const WindowPattern&) { return true; });
}

void WindowStack::CheckNotifs() {
  while (!notifs.empty()) {
    const InfoNotify notice = std::move(notifs.back());
    // Taken off before Open, so that a hook that looks at `notifs` does not meet this notice
    // again. The newest goes first.
    notifs.pop_back();
    Open("notify_me", [&](WindowPattern& window) { BuildNotice(window, notice, options_.notice); });
    // The other notices wait for the next call.
    if (!options_.stack_notices) return;
  }
}

void WindowStack::AddBeneath(Ref<DisplayObject> object) {
  const auto& children = parent_.Children();
  const auto dim_layer = std::find(children.begin(), children.end(), wind_black_);
  // Without a dim layer the search ends past the last child, and the object goes on top.
  parent_.AddChildAt(std::move(object), static_cast<int>(dim_layer - children.begin()));
}

void WindowStack::AlignUI() {
  if (wind_black_) CoverStage(*wind_black_);
  for (const auto& window : winds_) {
    window->x = Config::CenterX();
    // A fading window keeps its tween, since removing that would also lose the callback that
    // disposes of the window.
    if (window->IsClosing()) continue;
    Config::tweens().Remove(*window);
    window->alpha = 1;
    window->SetScale(FittedScale(*window));
    if (Config::IsPortrait()) window->y = PortraitY(*window);
    if (window->pic_cont) window->pic_cont->AlignUI();
  }
}

WindowPattern* WindowStack::Find(std::string_view kind) const {
  const auto found = std::find_if(winds_.rbegin(), winds_.rend(),
                                  [kind](const auto& window) { return window->kind == kind && !window->IsClosing(); });
  return found == winds_.rend() ? nullptr : found->get();
}

void WindowStack::Fade(WindowPattern& window) {
  if (window.IsClosing()) return;
  Tweens& tweens = Config::tweens();
  if (const auto& panel = window.pic_cont) {
    panel->touchable = false;
    tweens.To(*panel, kFadeSeconds, {.x = panel->x - panel->Width()});
  }
  // This is what IsClosing reads: from here on a second Fade does nothing and Find passes the
  // window over.
  window.touchable = false;
  window.name = "finished";
  tweens.To(window, kFadeSeconds, {.alpha = 0, .scale = kClosedScale}).Then(window, [this] { CheckWindows(); });
}

void WindowStack::CheckWindows() {
  const int disposed =
      DisposeIf([](const WindowPattern& window) { return window.IsClosing() && window.scale_x < kDisposableScale; });
  // The hooks run after all the removals, once for each window. Clear runs neither this one nor
  // on_empty.
  for (int i = 0; i < disposed; ++i) Call(hooks.after_disposal);
  if (winds_.empty()) Call(hooks.on_empty);
}

int WindowStack::DisposeIf(const std::function<bool(const WindowPattern&)>& condition) {
  int disposed = 0;
  // Going backwards, an erasure shifts just the entries already visited.
  for (auto i = std::ssize(winds_) - 1; i >= 0; --i) {
    // This reference keeps the window alive once the list and the parent have let go of it.
    const Ref<WindowPattern> window = winds_[i];
    if (!condition(*window)) continue;
    winds_.erase(winds_.begin() + i);
    Call(window->on_disposed);
    Config::tweens().Remove(*window);
    if (window->pic_cont) window->pic_cont->RemoveFromParent();
    window->RemoveFromParent();
    ++disposed;
  }
  if (winds_.empty() && wind_black_) std::exchange(wind_black_, nullptr)->RemoveFromParent();
  return disposed;
}

}  // namespace torvane
