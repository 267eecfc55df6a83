/*
 * Keeps a display tree consistent and passes drawing, extents and hit tests down it. AddChildAt
 * and RemoveChild change the child list, the child's parent_ and its stage_ together, and the
 * other methods that add, reorder or remove children go through them. Draw walks the children
 * bottom to top and HitTest the other way, so what is seen on top is asked first about a touch.
 */
#include "engine/container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw_list.h"

namespace torvane {

Container::~Container() {
  // A child held elsewhere outlives the container and must not keep a pointer to it.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::AddChild(Ref<DisplayObject> child) { AddChildAt(std::move(child), ChildCount()); }

void Container::AddChildAt(Ref<DisplayObject> child, int index) {
  if (!child || IsWithin(*child)) throw std::invalid_argument("a child must exist and must not contain its parent");

  // The parameter holds its own reference, so the child survives leaving its old parent. Within
  // one parent the index counts without the child: moving A to 1 in A, B, C gives B, A, C.
  if (child->parent_) std::erase(child->parent_->children_, child);
  child->parent_ = this;
  // Skipped for an unchanged stage, so reordering does not walk the child's subtree.
  if (child->stage_ != stage_) child->SetStage(stage_);
  children_.insert(children_.begin() + std::clamp(index, 0, ChildCount()), std::move(child));
}

void Container::BringToFront(DisplayObject& child) {
  if (child.parent_ == this) AddChild(child.shared_from_this());
}

void Container::SendToBack(DisplayObject& child) {
  if (child.parent_ == this) AddChildAt(child.shared_from_this(), 0);
}

void Container::RemoveChild(DisplayObject& child) {
  if (child.parent_ != this) return;
  // The child's destructor may come back to this container, so it runs last.
  const Ref<DisplayObject> leaving = child.shared_from_this();
  std::erase(children_, leaving);
  child.parent_ = nullptr;
  if (child.stage_) child.SetStage(nullptr);
}

void Container::RemoveChildren() {
  while (!children_.empty()) RemoveChild(*children_.back());
}

int Container::IndexOf(const DisplayObject& child) const {
  const auto found = std::ranges::find(children_, &child, &Ref<DisplayObject>::get);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

// A container is visited before its contents and lower siblings before higher ones; Find relies on
// this to end with the topmost match.
void Container::ForEachDescendant(const std::function<void(DisplayObject&)>& visit) const {
  for (const auto& child : children_) {
    visit(*child);
    if (const auto* container = dynamic_cast<const Container*>(child.get())) container->ForEachDescendant(visit);
  }
}

DisplayObject* Container::HitTest(Vec2 point) {
  if (clip_rect && !clip_rect->Contains(point)) return nullptr;
  for (int i = ChildCount() - 1; i >= 0; --i) {
    DisplayObject& child = *children_[i];
    if (!child.visible || !child.touchable) continue;
    if (DisplayObject* hit = child.HitTest(child.ToParent().Inverse().Apply(point))) return hit;
  }
  return nullptr;
}

std::optional<Rect> Container::Extent(const Transform& transform) const {
  std::optional<Rect> extent;
  for (const auto& child : children_) {
    if (const auto part = child->Extent(transform * child->ToParent())) extent = extent ? extent->Union(*part) : *part;
  }
  if (extent && clip_rect) return extent->Intersection(transform.Enclose(*clip_rect));
  return extent;
}

void Container::Draw(DrawList& list, const DrawState& state) const {
  DrawState inner = state;
  if (clip_rect) {
    const Rect on_stage = state.to_stage.Enclose(*clip_rect);
    // Nested clips intersect, so an inner container cannot draw beyond an outer one's clip.
    inner.clip_rect = state.clip_rect ? state.clip_rect->Intersection(on_stage) : on_stage;
  }
  for (const auto& child : children_) {
    if (!child->visible || child->alpha <= 0) continue;
    inner.to_stage = state.to_stage * child->ToParent();
    // An elastic tween takes alpha past 1.
    inner.alpha = state.alpha * std::min(child->alpha, 1.0);
    child->Draw(list, inner);
  }
}

void Container::SetStage(Stage* stage) {
  DisplayObject::SetStage(stage);
  for (const auto& child : children_) child->SetStage(stage);
}

}  // namespace torvane
