/*
 * Keeps a text with its format and lays it out lazily: the setters only mark the layout stale, and
 * the next Layout call, often from Draw, works it out again. Several changes in a row therefore
 * cost one layout.
 */
#include "engine/text_field.h"

#include <utility>

#include "engine/bitmap_font.h"
#include "engine/draw_list.h"

namespace torvane {

TextField::TextField(std::shared_ptr<const BitmapFont> font, Vec2 box, std::string_view text, double size)
    : font_(std::move(font)), text_(text), format_{.box = box, .size = size} {}

void TextField::SetText(std::string_view text) {
  // Setting the same text again, say a counter refreshed every frame, keeps the finished layout.
  if (text == text_) return;
  text_ = text;
  stale_ = true;
}

void TextField::SetNumber(long long number) { SetText(std::to_string(number)); }

void TextField::SetFontSize(double size) {
  format_.size = size;
  stale_ = true;
}

void TextField::SetBox(Vec2 box) {
  format_.box = box;
  stale_ = true;
}

void TextField::SetAlign(Align align, VerticalAlign vertical_align) {
  format_.align = align;
  format_.vertical_align = vertical_align;
  stale_ = true;
}

const TextLayout& TextField::Layout() const {
  // Without a font the layout stays empty, so the loop in Draw never reaches `font_`.
  if (std::exchange(stale_, false) && font_) LayOutText(*font_, text_, format_, layout_);
  return layout_;
}

std::optional<Rect> TextField::Extent(const Transform& transform) const { return transform.Enclose({{}, format_.box}); }

void TextField::Draw(DrawList& list, const DrawState& state) const {
  for (const TextLayout::Glyph& glyph : Layout().glyphs) {
    list.Add(state, glyph.area, font_->page(), glyph.page_part, color, Blend::kNormal);
  }
}

}  // namespace torvane
