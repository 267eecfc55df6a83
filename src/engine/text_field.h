#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/display_object.h"
#include "engine/text_layout.h"

namespace torvane {

// A box of UTF-8 text with its top left corner at the origin; the box, not the text, is its bounds. Words wrap into
// lines of even length, the text is centred both ways unless told otherwise, and it shrinks when it would not fit.
class TextField : public DisplayObject {
 public:
  TextField(std::shared_ptr<const BitmapFont> font, Vec2 box, std::string_view text, double size);

  const std::string& text() const { return text_; }
  const TextFormat& format() const { return format_; }

  void SetText(std::string_view text);
  void SetNumber(long long number);
  void SetFontSize(double size);
  void SetBox(Vec2 box);
  void SetAlign(Align align, VerticalAlign vertical_align = VerticalAlign::kCenter);

  // Worked out when first needed after a change.
  const TextLayout& Layout() const;

  Color color;

 protected:
  std::optional<Rect> Extent(const Transform& transform) const override;
  void Draw(DrawList& list, const DrawState& state) const override;

 private:
  std::shared_ptr<const BitmapFont> font_;
  std::string text_;
  TextFormat format_;
  mutable TextLayout layout_;
  mutable bool stale_ = true;
};

}  // namespace torvane
