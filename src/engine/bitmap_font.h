#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/texture.h"

namespace torvane {

// The metrics of a bitmap font, in the units of its glyph page.
struct FontDescriptor {
  struct Glyph {
    Rect source;  // On the page.
    Vec2 offset;  // From the pen, which stands at the top of the line.
    double advance = 0;
  };

  // Reads the XML form of the AngelCode format. Throws std::runtime_error when it describes no usable font.
  static FontDescriptor Parse(std::string_view xml);

  std::string image_path;  // The root's imagePath, if it has one.
  std::string face;
  double size = 1;
  double line_height = 1;
  Vec2 page_size{1, 1};
  std::unordered_map<char32_t, Glyph> glyphs;
};

// A font whose glyph page is a region of an atlas, so that texts share draw calls with pictures.
class BitmapFont {
 public:
  BitmapFont(Region page, FontDescriptor descriptor) : page_(std::move(page)), descriptor_(std::move(descriptor)) {}

  const Region& page() const { return page_; }
  const FontDescriptor& descriptor() const { return descriptor_; }

  // Null for a character that the font lacks.
  const FontDescriptor::Glyph* Find(char32_t character) const;

  // Moves every glyph down, in page units. Set it before the first text is laid out.
  double offset_y = 0;

 private:
  Region page_;
  FontDescriptor descriptor_;
};

}  // namespace torvane
