/*
 * Lays a label over a picture and makes the pair one touch target, drawn smaller while held. The
 * pressed state is asked of the stage at each Draw and changes only the drawing, so the area
 * HitTest accepts does not shrink.
 */
#include "engine/button.h"

#include <utility>

#include "engine/draw_list.h"
#include "engine/stage.h"

namespace torvane {
namespace {

constexpr double kPressedScale = 0.92;
constexpr double kMarginPerHeight = 0.1;

}  // namespace

Button::Button(Region region, std::shared_ptr<const BitmapFont> font, std::string_view label, double size)
    : face_(Add<Image>(std::move(region))), label_(Add<TextField>(std::move(font), Vec2{}, label, size)) {
  // Twice as wide at the sides, where a button's corners are round.
  const Vec2 margin = Vec2{2, 1} * (face_->Height() * kMarginPerHeight);
  // A face of 200 by 100 gives a margin of 20 by 10 and a label box of 160 by 80.
  SetLabelArea({margin, face_->Size() - margin * 2});
}

void Button::SetLabelArea(const Rect& area) {
  label_->MoveTo(area.Corner());
  label_->SetBox(area.Size());
}

bool Button::IsPressed() const { return GetStage() && GetStage()->IsHeld(*this); }

DisplayObject* Button::HitTest(Vec2 point) { return Container::HitTest(point) ? this : nullptr; }

void Button::Draw(DrawList& list, const DrawState& state) const {
  DrawState shown = state;
  if (IsPressed()) {
    // The shift keeps the centre in place: for a centre at x 100, 100 * 0.92 + 8 is 100 again.
    const Transform sink{{kPressedScale, 0}, {0, kPressedScale}, face_->Bounds().Center() * (1 - kPressedScale)};
    shown.to_stage = state.to_stage * sink;
  }
  Container::Draw(list, shown);
}

}  // namespace torvane
