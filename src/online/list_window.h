#pragma once

#include "shell/screen.h"
#include "shell/scroll_list.h"
#include "shell/window_stack.h"

namespace torvane {

// Of a screen's windows, the newest open one that has a friends' score panel, or null.
WindowPattern* FindRating(const WindowStack& winds);

// The list window: the one whose list the list gestures move, and the only one that takes a score answer. On the level
// each window takes the role as it opens, on the map only a window that has a list; closing the invitation window
// hands it back to FindRating's. Once the window that had it is gone, the one then on top has it. Null without windows.
WindowPattern* ListWindow(const Screen& screen);

// A score panel's list, or else the window's own; null when it has neither.
ScrollList* ListIn(const WindowPattern& window);

// Hands a touch that may drag a list to the list window's list, if it has one. Returns that list.
ScrollList* FollowInListWindow(const Screen& screen, const Touch& touch, ScrollList::Grip grip);

}  // namespace torvane
