#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/lifetime.h"
#include "engine/listeners.h"
#include "engine/touch.h"

namespace torvane {

template <typename T>
using Ref = std::shared_ptr<T>;

class Container;
class DrawList;
class Stage;
struct DrawState;

// A node of the display tree. Its own space is scaled and turned about the pivot, which lies at (x, y) in the parent's
// space. It is also an Owner: pass `*this` wherever a callback needs one.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  operator Owner() const { return lifetime_; }

  Vec2 Position() const { return {x, y}; }
  void MoveTo(Vec2 position) { x = position.x, y = position.y; }
  void SetScale(double scale) { scale_x = scale_y = scale; }
  void SetPivot(Vec2 pivot) { pivot_x = pivot.x, pivot_y = pivot.y; }
  // Puts the pivot at a fraction of the present contents: {0, 0} is their top left, {0.5, 1} their bottom centre.
  void AnchorAt(Vec2 fraction);
  void CenterPivot() { AnchorAt({0.5, 0.5}); }

  // The extent in the parent's space, in the object's own and on the stage. Hidden children count, clipped parts not.
  Rect Bounds() const;
  Rect LocalBounds() const;
  Rect StageBounds() const;
  double Width() const { return Bounds().width; }
  double Height() const { return Bounds().height; }
  Vec2 Size() const { return Bounds().Size(); }

  // These change the scale so that the unturned object has that size. A mirrored object stays mirrored.
  void SetWidth(double width);
  void SetHeight(double height);
  void SetSize(Vec2 size) { SetWidth(size.x), SetHeight(size.y); }

  Transform ToParent() const;
  Transform ToStage() const;
  Vec2 LocalToStage(Vec2 point) const { return ToStage().Apply(point); }
  Vec2 StageToLocal(Vec2 point) const { return ToStage().Inverse().Apply(point); }

  Container* Parent() const { return parent_; }
  // Null unless the object is on a stage.
  Stage* GetStage() const { return stage_; }
  // Whether this is `ancestor` or lies inside it.
  bool IsWithin(const DisplayObject& ancestor) const;
  // Frees the object unless someone else holds it; during a callback of its stage, only once that has returned.
  void RemoveFromParent();

  // Listens to the touches on this object and, as they bubble up, on everything inside it.
  ListenerHandle OnTouch(Owner owner, std::function<void(const Touch&)> listener);

  // The topmost visible, touchable object at a point of this object's own space, or null.
  virtual DisplayObject* HitTest(Vec2 point);

  double x = 0;
  double y = 0;
  double scale_x = 1;
  double scale_y = 1;
  double rotation = 0;  // Radians, clockwise.
  double pivot_x = 0;
  double pivot_y = 0;
  double alpha = 1;
  bool visible = true;
  bool touchable = true;  // False lets touches through the object and all its children.
  std::string name;

 protected:
  // The upright rectangle around the contents as `transform` maps them; nothing when there are none.
  virtual std::optional<Rect> Extent(const Transform& transform) const = 0;
  // `state` already includes this object's own transform and alpha.
  virtual void Draw(DrawList& list, const DrawState& state) const = 0;

  // While an animated object is on a stage, each step calls Animate, which must leave the display tree alone.
  virtual bool IsAnimated() const { return false; }
  virtual void Animate() {}

 private:
  friend class Container;
  friend class Stage;
  friend class Tweens;

  virtual void SetStage(Stage* stage);

  Container* parent_ = nullptr;
  Stage* stage_ = nullptr;
  Listeners<const Touch&> touch_listeners_;
  Lifetime lifetime_;
  Lifetime tweens_lifetime_;
};

}  // namespace torvane
