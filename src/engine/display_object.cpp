/*
 * Places a display object among its ancestors and measures it. ToParent builds the matrix from the
 * public fields on each call and ToStage chains those matrices up to the root, so nothing is
 * cached and a changed field counts at the next query. The bounds methods hand such a transform to
 * the subclass's Extent.
 */
#include "engine/display_object.h"

#include <cmath>
#include <utility>

#include "engine/stage.h"

namespace torvane {

void DisplayObject::AnchorAt(Vec2 fraction) {
  const Rect bounds = LocalBounds();
  SetPivot({bounds.x + bounds.width * fraction.x, bounds.y + bounds.height * fraction.y});
}

Rect DisplayObject::Bounds() const { return Extent(ToParent()).value_or(Rect{Position(), {}}); }

Rect DisplayObject::LocalBounds() const { return Extent({}).value_or(Rect{}); }

Rect DisplayObject::StageBounds() const { return Extent(ToStage()).value_or(Rect{LocalToStage({}), {}}); }

void DisplayObject::SetWidth(double width) {
  // Divides by the unscaled width, so the present scale affects only the sign. Contents without
  // width leave scale_x as it is.
  if (const double own = LocalBounds().width; own > 0) scale_x = (scale_x < 0 ? -width : width) / own;
}

void DisplayObject::SetHeight(double height) {
  if (const double own = LocalBounds().height; own > 0) scale_y = (scale_y < 0 ? -height : height) / own;
}

Transform DisplayObject::ToParent() const {
  Transform transform{{scale_x, 0}, {0, scale_y}};
  if (rotation != 0) {
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);
    transform = {Vec2{cos, sin} * scale_x, Vec2{-sin, cos} * scale_y};
  }
  // Makes the pivot land on Position(): with scale 2, pivot (10, 0) and position (100, 50) the
  // origin is (80, 50).
  transform.origin = Position() - transform.Turn({pivot_x, pivot_y});
  return transform;
}

Transform DisplayObject::ToStage() const { return parent_ ? parent_->ToStage() * ToParent() : ToParent(); }

bool DisplayObject::IsWithin(const DisplayObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void DisplayObject::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(*this);
}

ListenerHandle DisplayObject::OnTouch(Owner owner, std::function<void(const Touch&)> listener) {
  return touch_listeners_.Add(std::move(owner), std::move(listener));
}

DisplayObject* DisplayObject::HitTest(Vec2 point) { return LocalBounds().Contains(point) ? this : nullptr; }

void DisplayObject::SetStage(Stage* stage) {
  // The old stage must be left before stage_ is overwritten. shared_from_this needs an object that
  // a shared_ptr owns.
  if (stage_) {
    if (IsAnimated()) std::erase(stage_->animated_, this);
    stage_->FreeAfterDispatch(shared_from_this());
  }
  stage_ = stage;
  if (stage_ && IsAnimated()) stage_->animated_.push_back(this);
}

}  // namespace torvane
