#pragma once

#include <memory>
#include <string_view>

#include "engine/container.h"
#include "engine/image.h"
#include "engine/text_field.h"

namespace torvane {

// A picture with a centred label. Together with any children added to it, it is one target for touches, and it sinks a
// little while a finger holds it. What a touch does is up to the listeners.
class Button : public Container {
 public:
  explicit Button(Region region, std::shared_ptr<const BitmapFont> font = nullptr, std::string_view label = {},
                  double size = 30);

  Image& face() const { return *face_; }
  TextField& label() const { return *label_; }
  const std::string& text() const { return label_->text(); }
  void SetText(std::string_view text) { label_->SetText(text); }

  // Moves the label's box, in the button's own space. It starts as the whole face less a margin.
  void SetLabelArea(const Rect& area);

  bool IsPressed() const;

  DisplayObject* HitTest(Vec2 point) override;

 protected:
  void Draw(DrawList& list, const DrawState& state) const override;

 private:
  Ref<Image> face_;
  Ref<TextField> label_;
};

}  // namespace torvane
