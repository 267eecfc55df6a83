#pragma once

#include <array>
#include <span>
#include <vector>

#include "shell/panel.h"
#include "shell/tutorial_data.h"

namespace torvane {

// What a step's hole can be measured against: the board, the left panel and the booster strip, which lies in the right
// panel. Indexed by DarkMode. The two panels hold the level's controls.
using TutorAnchors = std::array<const Container*, 3>;

// An arrow of a step. It keeps its place from the step, which the layout measures from the hole again.
class TutorArrow : public Image {
 public:
  explicit TutorArrow(const TutorPointer& pointer);

  // Places it at the hole's corner, scaled like the board, and sets it nudging.
  void Place(Vec2 corner, double board_scale);
  // With its nudge.
  Rect Sweep() const;

  const int tut_x;
  const int tut_y;

 private:
  PointerPos pos_;
};

// What the player sees of a tutorial: the stage dimmed around one hole, arrows at the hole, and the talking mascot. The
// dimmed part swallows touches.
class TutorialOverlay : public Container {
 public:
  explicit TutorialOverlay(const TutorAnchors& anchors);

  // The step must outlive its showing.
  void Show(const TutorStep& step);
  void AlignUI();
  // Where the step puts its hole, on the stage, which it may reach past. The arrows and the mascot stand from its
  // corner.
  Rect Hole() const;
  // The part of the hole that is lit: all of it that lies on the stage, short of the stage's edges, so that the dim
  // shows round the lit area on every side even where what it shows stands at an edge.
  Rect LitArea() const;
  // On its way in it may be off the stage, or in front of the hole.
  bool IsMascotWalking() const { return mascot_cont_->Position() != mascot_place_; }

 private:
  Transform Anchor() const;
  void CutHole();
  // The panels' blocks and buttons, on the stage, as they stand when they are shown.
  std::vector<Rect> Controls() const;
  void PlaceMascot(std::span<const Rect> keep_clear);
  // Stands the mascot where the step puts it, unless that is off the stage or over the hole. Says whether it did.
  bool PlaceMascotAsWritten(Vec2 wanted, double scale);

  TutorAnchors anchors_;
  const TutorStep* step_ = nullptr;
  Vec2 mascot_place_;
  Ref<Panel> dark_cont_;
  std::vector<Ref<DisplayObject>> dark_massive_;  // The dimmed strips and the hole's corners.
  std::vector<Ref<TutorArrow>> pointers_;
  Ref<Panel> mascot_cont_;
  Ref<Panel> speaker_;  // The bubble and the mascot, which change sides together.
  Ref<TextField> mes_txt_;
};

}  // namespace torvane
