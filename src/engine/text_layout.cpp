/*
 * Sets a text into a box in three passes that all break lines with TakeLine. FittingSize finds the
 * font size, EvenWidth then narrows the wrapping width without adding lines, and the last pass
 * places the glyphs. Measuring happens in font units, so the box is divided by the scale, and only
 * placed glyphs are multiplied by it.
 */
#include "engine/text_layout.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/utf8.h"

namespace torvane {
namespace {

constexpr double kShrinkFactor = 0.96;
constexpr double kSmallestSize = 2;

// Widths are in the font's own units until a glyph is placed.
struct Line {
  std::string_view text;
  double width = 0;
};

// Takes as many words off `text` as fit, but at least one.
Line TakeLine(const BitmapFont& font, std::string_view& text, double max_width) {
  Line line;
  // Suppose each character, blanks too, advances by 10 and `max_width` is 40. In "ab cd" the d
  // brings the pen to 50, so "ab" is returned with width 20 and "cd" stays in `text`.
  std::string_view rest = text;
  double pen = 0;
  bool word_has_ended = false;
  Line whole_words;
  std::string_view after_whole_words;

  while (!rest.empty()) {
    const char32_t character = TakeCodePoint(rest);
    if (character == '\n') break;
    if (const auto* glyph = font.Find(character)) pen += glyph->advance;
    if (character == ' ') {
      word_has_ended = !line.text.empty();
      whole_words = line;
      after_whole_words = rest;
    } else if (pen > max_width && word_has_ended) {
      text = after_whole_words;
      return whole_words;
    } else {
      // Only characters other than blanks extend the line, so blanks at its end count neither in
      // its text nor in its width.
      line = {text.substr(0, text.size() - rest.size()), pen};
    }
  }
  // A line feed is used up with its line: "a\n" makes one line, "\na" makes two.
  text = rest;
  return line;
}

struct Block {
  int line_count = 0;
  Vec2 size;
};

Block Measure(const BitmapFont& font, std::string_view text, double max_width) {
  Block block;
  for (; !text.empty(); ++block.line_count)
    block.size.x = std::max(block.size.x, TakeLine(font, text, max_width).width);
  block.size.y = block.line_count * font.descriptor().line_height;
  return block;
}

double FittingSize(const BitmapFont& font, std::string_view text, const TextFormat& format) {
  double size = format.size;
  for (; size > kSmallestSize; size *= kShrinkFactor) {
    // A smaller size means more room in font units: at half the font's own size, a box 100 wide
    // has room for 200.
    const Vec2 room = format.box / (size / font.descriptor().size);
    const Block block = Measure(font, text, room.x);
    if (block.size.x <= room.x && (block.line_count <= 1 || block.size.y <= room.y)) break;
  }
  return size;
}

// The narrowest width that takes no more lines than `max_width` does, so that no word is left alone on the last one.
double EvenWidth(const BitmapFont& font, std::string_view text, double max_width) {
  const Block loose = Measure(font, text, max_width);
  if (loose.line_count <= 1) return max_width;
  for (double width = loose.size.x;;) {
    // With advances of 10 and a limit of 80, "aa bb cc dd" breaks into widths 80 and 20. Trying 79
    // gives 50 and 50, still two lines; trying 49 takes four, so 50 is returned.
    const Block tighter = Measure(font, text, width - 1);
    if (tighter.line_count > loose.line_count || tighter.size.x >= width) return width;
    width = tighter.size.x;
  }
}

// Both alignments count start, centre, end: the share of the spare room that goes before the text is half of that.
double RoomBefore(auto align, double spare) { return spare * static_cast<int>(align) / 2; }

void PlaceGlyphs(const BitmapFont& font, std::string_view text, Vec2 pen, double scale, TextLayout& layout) {
  const Vec2 page = font.descriptor().page_size;
  const Transform to_page_fractions{{1 / page.x, 0}, {0, 1 / page.y}};
  while (!text.empty()) {
    const auto* glyph = font.Find(TakeCodePoint(text));
    // TakeLine adds no width for a missing glyph either, so measured and placed lines agree.
    if (!glyph) continue;
    if (!glyph->source.IsEmpty()) {
      layout.glyphs.push_back(
          {{(pen + glyph->offset) * scale, glyph->source.Size() * scale}, to_page_fractions.Enclose(glyph->source)});
    }
    pen.x += glyph->advance;
  }
}

}  // namespace

void LayOutText(const BitmapFont& font, std::string_view text, const TextFormat& format, TextLayout& layout) {
  // The shrinking loop can step just below the smallest size, and a format may ask for less; both
  // end at the smallest size, whether the text fits or not.
  layout.size = std::max(FittingSize(font, text, format), kSmallestSize);
  const double scale = layout.size / font.descriptor().size;
  const Vec2 room = format.box / scale;
  const double width = EvenWidth(font, text, room.x);
  const Block block = Measure(font, text, width);
  // The spare room is negative when a single line is higher than the box; centred, it then sticks
  // out equally at top and bottom.
  const Vec2 corner{RoomBefore(format.align, room.x - block.size.x),
                    RoomBefore(format.vertical_align, room.y - block.size.y)};

  layout.line_count = block.line_count;
  layout.bounds = {corner * scale, block.size * scale};
  layout.glyphs.clear();
  for (double top = corner.y + font.offset_y; !text.empty(); top += font.descriptor().line_height) {
    // The same width as in Measure, so the breaks match `line_count`.
    const Line line = TakeLine(font, text, width);
    PlaceGlyphs(font, line.text, {RoomBefore(format.align, room.x - line.width), top}, scale, layout);
  }
}

}  // namespace torvane
