#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace torvane {

class BitmapFont;

enum class Align { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kCenter, kBottom };

struct TextFormat {
  Vec2 box;
  double size = 0;
  Align align = Align::kCenter;
  VerticalAlign vertical_align = VerticalAlign::kCenter;
};

// A text set into its box.
struct TextLayout {
  struct Glyph {
    Rect area;       // In the box.
    Rect page_part;  // In fractions of the font's page.
  };

  std::vector<Glyph> glyphs;
  Rect bounds;      // Around the lines.
  double size = 0;  // Below the format's when the text had to shrink.
  int line_count = 0;
};

// Breaks lines at blanks and line feeds and skips characters that the font lacks. A text that does not fit shrinks
// until it does; a single line may be higher than its box. The result replaces `layout`, reusing its memory.
void LayOutText(const BitmapFont& font, std::string_view text, const TextFormat& format, TextLayout& layout);

}  // namespace torvane
