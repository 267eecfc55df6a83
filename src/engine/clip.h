#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/display_object.h"
#include "engine/texture.h"

namespace torvane {

// A frame animation. It plays from the start, and only while it is on a stage.
class Clip : public DisplayObject {
 public:
  // Throws std::invalid_argument without frames.
  Clip(std::vector<Region> frames, double fps);

  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  // Pauses on the first frame.
  void Stop() { playing_ = false, frame = 0; }
  bool IsPlaying() const { return playing_; }

  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int CurrentFrame() const;

  // The playhead, whose whole part is the frame shown. Set it or tween it: `tweens.To(lid, 0.2, &Clip::frame, 3)`.
  double frame = 0;
  double fps;
  bool loop = true;  // Otherwise the clip pauses on its last frame.
  Color tint;
  Blend blend = Blend::kNormal;

 protected:
  std::optional<Rect> Extent(const Transform& transform) const override;
  void Draw(DrawList& list, const DrawState& state) const override;
  bool IsAnimated() const override { return true; }
  void Animate() override;

 private:
  std::vector<Region> frames_;
  bool playing_ = true;
};

}  // namespace torvane
