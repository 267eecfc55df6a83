#pragma once

#include <string_view>

#include "engine/text_field.h"

namespace torvane {

// The smallest text that the friends' lists draw beside a name, in stage units: the friends' strip in portrait sets its
// scores and its invitation's label at this size. A friend's name is never drawn smaller.
inline constexpr double kSmallestTextSize = 12;

// The sizes are in the field's own units.
struct NameFit {
  double size = 0;
  double smallest_size = 0;
  int max_lines = 2;
};

// Shows `name` in `field` at `fit.size`, shrunk to fit its box as any text is, but no smaller than `fit.smallest_size`
// and on no more than `fit.max_lines`; a name that would need to be smaller or longer is cut short at the smallest size
// and ends in "...".
void FitName(TextField& field, std::string_view name, const NameFit& fit);

}  // namespace torvane
