#pragma once

#include <string_view>

#include "engine/text_field.h"

namespace torvane {

// The smallest text that the game draws elsewhere, in stage units: the friends' strip in portrait sets its names, its
// scores and its invitation's label at this size. A friend's name is never drawn smaller.
inline constexpr double kSmallestTextSize = 12;

// Shows `name` in `field` at `size`, shrunk to fit its box as any text is, but no smaller than `smallest_size`; a name
// that would need to be smaller is cut short at that size and ends in "...". Both sizes are in the field's own units.
void FitName(TextField& field, std::string_view name, double size, double smallest_size);

}  // namespace torvane
