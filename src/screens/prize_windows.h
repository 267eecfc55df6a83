#pragma once

#include "shell/window_stack.h"

namespace torvane {

// The spin and the bank have no windows but their notices, and show them alike.
inline constexpr WindowOptions kPrizeWindows{.stack_notices = true,
                                             .notice = {.row = {.caption_box = {120, 60}, .caption_size = 40}}};

}  // namespace torvane
