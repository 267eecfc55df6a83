#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display_object.h"

namespace torvane {

// Owns its children and draws them in order, the last on top. It is never itself the target of a touch.
class Container : public DisplayObject {
 public:
  Container() = default;
  ~Container() override;

  // Makes a child on top of the others.
  template <typename T = Container, typename... Args>
  Ref<T> Add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    AddChild(child);
    return child;
  }

  // Both take the child from wherever it was. Index 0 is the bottom; an index out of range means the nearer end.
  void AddChild(Ref<DisplayObject> child);
  void AddChildAt(Ref<DisplayObject> child, int index);

  // These do nothing for an object that is not a child.
  void BringToFront(DisplayObject& child);
  void SendToBack(DisplayObject& child);
  void RemoveChild(DisplayObject& child);

  void RemoveChildren();

  // Bottom first. Copy the list before a loop that adds or removes children.
  const std::vector<Ref<DisplayObject>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // -1 for an object that is not a child.
  int IndexOf(const DisplayObject& child) const;

  // The topmost object of that name and type at any depth, or null.
  template <typename T = DisplayObject>
  Ref<T> Find(std::string_view wanted) const {
    Ref<T> found;
    ForEachDescendant([&](DisplayObject& object) {
      if (object.name != wanted) return;
      if (auto match = std::dynamic_pointer_cast<T>(object.shared_from_this())) found = std::move(match);
    });
    return found;
  }

  // Visits everything inside in drawing order. The visitor must not add or remove objects.
  void ForEachDescendant(const std::function<void(DisplayObject&)>& visit) const;

  DisplayObject* HitTest(Vec2 point) override;

  // In the container's own space. Outside it the children are neither drawn nor touched.
  std::optional<Rect> clip_rect;

 protected:
  std::optional<Rect> Extent(const Transform& transform) const override;
  void Draw(DrawList& list, const DrawState& state) const override;

 private:
  void SetStage(Stage* stage) override;

  std::vector<Ref<DisplayObject>> children_;
};

}  // namespace torvane
