#pragma once

#include <array>
#include <span>

#include "shell/panel.h"
#include "shell/tutorial_data.h"

namespace torvane {

// What a step's hole can be measured against. Indexed by DarkMode.
using TutorAnchors = std::array<const DisplayObject*, 3>;

// What the player sees of a tutorial: the stage dimmed around one hole, arrows at the hole, and the talking mascot. The
// dimmed part swallows touches.
class TutorialOverlay : public Container {
 public:
  explicit TutorialOverlay(const TutorAnchors& anchors);

  // The step must outlive its showing.
  void Show(const TutorStep& step);
  void AlignUI();
  // On the stage.
  Rect Hole() const;
  // On its way in it may be off the stage, or in front of the hole.
  bool IsMascotWalking() const { return mascot_cont_->Position() != mascot_place_; }

 private:
  Transform Anchor() const;
  void CutHole();
  // Returns the area that the arrow sweeps.
  Rect AddArrow(const TutorPointer& pointer);
  void PlaceMascot(std::span<const Rect> keep_clear);

  TutorAnchors anchors_;
  const TutorStep* step_ = nullptr;
  Vec2 mascot_place_;
  Ref<Panel> dark_cont_;
  Ref<Panel> mascot_cont_;
  Ref<Panel> speaker_;       // The bubble and the mascot, which change sides together.
  Ref<Image> mascot_arrow_;  // Shows the way on from a step that has no arrows of its own.
  Ref<TextField> mes_txt_;
};

}  // namespace torvane
