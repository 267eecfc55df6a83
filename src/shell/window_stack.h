#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "shell/notice.h"
#include "shell/window_pattern.h"

namespace torvane {

// Where one screen's windows differ from another's.
struct WindowOptions {
  bool dim_layer = true;
  bool portrait_offset = true;  // Moves each window by its vert_offset in portrait.
  bool stack_notices = false;   // Show all queued notices at once, the oldest on top, and not just the newest.
  NoticeStyle notice;
};

// A screen's modal windows, and its queue of notices. A window is opening, open, closing and then gone; all but the
// last count as being on the stack.
class WindowStack {
 public:
  using Builder = std::function<void(WindowPattern&)>;

  // What the screen does around its windows. Each may be null.
  struct Hooks {
    std::function<void()> before_open;
    std::function<void()> after_open;
    std::function<void()> after_disposal;  // Once for each window disposed of.
    std::function<void()> on_empty;        // After the disposal of the last one.
  };

  WindowStack(Panel& parent, const WindowOptions& options) : parent_(parent), options_(options) {}

  // Opens a window on top of the others, with the contents that `build` puts into its frame.
  WindowPattern& Open(std::string_view kind, const Builder& build, Vec2 size = kDefaultWindowSize);

  // Starts closing the window that is, or holds, `part`.
  void FadeWindow(const DisplayObject& part);
  void CloseWindsSlow();
  // Disposes of all windows at once, and calls no hooks.
  void Clear();

  // Opens "notify_me" if a notice is queued.
  void CheckNotifs();

  // Lays an object on the screen: under the dim layer while there is one, else on top.
  void AddBeneath(Ref<DisplayObject> object);

  void AlignUI();

  bool IsEmpty() const { return winds_.empty(); }
  // The topmost window of that kind that is not closing, or null.
  WindowPattern* Find(std::string_view kind) const;
  // Oldest first.
  const std::vector<Ref<WindowPattern>>& all() const { return winds_; }

  Hooks hooks;
  std::vector<InfoNotify> notifs;  // Newest last.

 private:
  double PortraitY(const WindowPattern& window) const;
  void Fade(WindowPattern& window);
  void CheckWindows();
  // Returns how many it disposed of.
  int DisposeIf(const std::function<bool(const WindowPattern&)>& condition);

  Panel& parent_;
  WindowOptions options_;
  std::vector<Ref<WindowPattern>> winds_;
  Ref<Image> wind_black_;
};

}  // namespace torvane
