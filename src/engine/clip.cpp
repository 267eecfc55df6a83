/*
 * Advances a playhead by fps * kStepSeconds per Animate call and draws the frame it stands on.
 * Extent and Draw both go through CurrentFrame, so they agree on the frame.
 */
#include "engine/clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/draw_list.h"
#include "engine/frame_clock.h"

namespace torvane {
namespace {

// Keeps a sum of thirds or twelfths from showing a frame one step late.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

Clip::Clip(std::vector<Region> frames, double fps) : fps(fps), frames_(std::move(frames)) {
  if (frames_.empty()) throw std::invalid_argument("a clip needs frames");
}

// The clamp keeps the index valid when frame is set or tweened out of range.
int Clip::CurrentFrame() const { return std::clamp(static_cast<int>(frame + kRoundingSlack), 0, FrameCount() - 1); }

std::optional<Rect> Clip::Extent(const Transform& transform) const {
  return transform.Enclose({{}, frames_[CurrentFrame()].Size()});
}

void Clip::Draw(DrawList& list, const DrawState& state) const {
  const Region& region = frames_[CurrentFrame()];
  list.Add(state, {{}, region.Size()}, region, DrawList::kWholeRegion, tint, blend);
}

void Clip::Animate() {
  if (!playing_) return;
  frame += fps * kStepSeconds;
  while (frame + kRoundingSlack >= FrameCount()) {
    // With 4 frames, a playhead at 4.5 becomes 0.5 in a loop, and otherwise stops at 3.
    frame = loop ? frame - FrameCount() : FrameCount() - 1;
    playing_ = loop;
  }
}

}  // namespace torvane
