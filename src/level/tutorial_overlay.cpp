/*
 * Dims the stage around a hole, points arrows at it and finds the mascot a place beside it. The
 * hole is given in the coordinates of an anchor, the board or a panel, and turned into stage
 * coordinates whenever it is needed, so it follows the layout. Show sets the step and its contents
 * before it calls AlignUI, which measures them: first the hole is cut, then the arrows are placed,
 * and last the mascot, which must keep clear of both. Show then slides the mascot in to the place
 * that was found.
 */
#include "level/tutorial_overlay.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/clip.h"
#include "level/free_place.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr Vec2 kMascotAt{220, -20};
constexpr Vec2 kMouthOffset{7, -10};
// Factors on the full scale, tried from large to small. In portrait, where the full scale is 0.6,
// the mascot goes down to 0.3 at the least.
constexpr std::array kMascotShrinks = {1.0, 0.95, 0.9, 0.8, 0.7, 0.6, 0.5};
// The dim that the lit area keeps between itself and an edge of the stage, so that its rounded corners are all seen. It
// is no wider than the blank round a booster's medal or the outline of a panel's block, which is all that it dims of a
// control that stands at the edge.
constexpr double kEdgeGap = 2;

// How the one arrow picture is turned for a side: `rotation` is in radians, `mirror` multiplies
// scale_x, and `nudge` is how far the arrow swings from its resting place.
struct ArrowPose {
  std::string_view name;
  double rotation = 0;
  int mirror = 1;
  Vec2 nudge;
};

// Indexed by PointerPos.
constexpr std::array<ArrowPose, 4> kArrowPoses = {{
    {.name = "left", .mirror = -1, .nudge = {15, 0}},
    {.name = "up", .rotation = -std::numbers::pi / 2, .nudge = {0, -15}},
    {.name = "down", .rotation = std::numbers::pi / 2, .nudge = {0, 15}},
    {.name = "right", .nudge = {-15, 0}},
}};

const ArrowPose& PoseOf(PointerPos pos) { return kArrowPoses[static_cast<std::size_t>(pos)]; }

// Parts that just touch the room's edges count as inside.
bool Within(const Rect& room, const Rect& part) {
  return part.x >= room.x && part.y >= room.y && part.Right() <= room.Right() && part.Bottom() <= room.Bottom();
}

// Its extent on the stage at scale 1, mirrored as it is.
Rect AtFullSize(const DisplayObject& object) {
  // Keeps the sign of the scale and drops its size, so -0.4 counts as -1. The scales of the
  // parents still apply through ToStage, while the object's own rotation is left out.
  const Vec2 mirror{std::copysign(1.0, object.scale_x), std::copysign(1.0, object.scale_y)};
  const Transform own{.x_axis = {mirror.x, 0},
                      .y_axis = {0, mirror.y},
                      .origin = object.Position() - Vec2{mirror.x * object.pivot_x, mirror.y * object.pivot_y}};
  return (object.Parent()->ToStage() * own).Enclose(object.LocalBounds());
}

}  // namespace

TutorArrow::TutorArrow(const TutorPointer& pointer)
    : Image(Config::atlas["small_arrow"]), tut_x(pointer.x), tut_y(pointer.y), pos_(pointer.pos) {
  const ArrowPose& pose = PoseOf(pos_);
  // Puts the origin on the middle of the right edge, so that MoveTo places that point and the
  // arrow turns about it.
  AnchorAt({1, 0.5});
  name = pose.name;
  rotation = pose.rotation;
  // Lets a touch reach what the arrow covers.
  touchable = false;
}

// The script gives the tip as an offset from the hole's corner, in units of the board. With the
// corner at (200, 100), an offset of (30, 40) and a board scale of 0.5, it lands on (215, 120).
void TutorArrow::Place(Vec2 corner, double board_scale) {
  const ArrowPose& pose = PoseOf(pos_);
  Tweens& tweens = Config::tweens();
  // The swing repeats for ever, so the old one must be removed before the arrow gets a new resting
  // place.
  tweens.Remove(*this);
  const Vec2 tip = corner + Vec2{tut_x, tut_y} * board_scale;
  MoveTo(tip);
  SetScale(board_scale);
  scale_x *= pose.mirror;
  const Vec2 nudged = tip + pose.nudge;
  tweens.To(*this, 0.5, {.x = nudged.x, .y = nudged.y}, {.repeat = kForever, .reverse = true});
}

// Covers both ends of the swing. It takes the present bounds for the resting ones, so it has to be
// called right after Place, before the tween has moved the arrow.
Rect TutorArrow::Sweep() const {
  const Rect rest = Bounds();
  return rest.Union({rest.Corner() + PoseOf(pos_).nudge, rest.Size()});
}

// The message is a sibling of `speaker_`, not a part of it, so mirroring the speaker does not turn
// the text back to front.
TutorialOverlay::TutorialOverlay(const TutorAnchors& anchors)
    : anchors_(anchors), dark_cont_(Add<Panel>()), mascot_cont_(Add<Panel>()), speaker_(mascot_cont_->Add<Panel>()) {
  speaker_->AddPicture("mes_back")->name = "mes_back";
  speaker_->AddPicture("mascot", {.at = kMascotAt, .name = "mascot"});
  const auto mouth = speaker_->Add<Clip>(Config::atlas.Frames("rabbit_mouth"), 5);
  mouth->CenterPivot();
  mouth->MoveTo(kMascotAt + kMouthOffset);
  mouth->touchable = false;
  mes_txt_ = mascot_cont_->AddLabel("", {.box = {240, 140}, .size = 20});
}

void TutorialOverlay::Show(const TutorStep& step) {
  const TutorMessage& message = step.message;
  Tweens& tweens = Config::tweens();
  // Only the pointer is kept, so the step must outlive its time on show. Hole and PlaceMascot read
  // it, which is why it is set before AlignUI.
  step_ = &step;
  for (const auto& arrow : pointers_) arrow->RemoveFromParent();
  pointers_.clear();
  for (const TutorPointer& pointer : step.pointers) pointers_.push_back(dark_cont_->Add<TutorArrow>(pointer));
  speaker_->scale_x = message.mascot_on_left ? -1 : 1;
  mes_txt_->name = message.mes;
  mes_txt_->SetText(Config::Text(message.mes));
  AlignUI();

  tweens.Remove(*dark_cont_);
  dark_cont_->alpha = 0;
  tweens.To(*dark_cont_, 0.5, {.alpha = 1});

  // AlignUI has just put the mascot at its final place; it goes back to the start and slides to
  // `mascot_place_` from there.
  mascot_cont_->MoveTo({message.start_x, message.start_y});
  tweens.To(*mascot_cont_, message.tween_time, {.x = mascot_place_.x, .y = mascot_place_.y}, {.ease = Ease::kOut});
}

void TutorialOverlay::AlignUI() {
  CutHole();
  const Vec2 corner = Hole().Corner();
  const double board_scale = anchors_[static_cast<std::size_t>(DarkMode::kCenter)]->scale_x;
  std::vector<Rect> keep_clear = {Hole()};
  for (const auto& arrow : pointers_) {
    arrow->Place(corner, board_scale);
    keep_clear.push_back(arrow->Sweep());
  }
  // A slide still under way would carry the mascot on to the place found for the former layout.
  Config::tweens().Remove(*mascot_cont_);
  PlaceMascot(keep_clear);
}

Transform TutorialOverlay::Anchor() const { return anchors_[static_cast<std::size_t>(step_->dark.mode)]->ToStage(); }

Rect TutorialOverlay::Hole() const {
  const TutorDark& dark = step_->dark;
  // The panels are arranged differently in portrait, so a hole over one of them has a second
  // corner for it. A hole over the board uses the same corner in both orientations.
  const bool upright = Config::IsPortrait() && dark.mode != DarkMode::kCenter;
  const Vec2 corner = upright ? Vec2{dark.vert_x, dark.vert_y} : Vec2{dark.x, dark.y};
  // With an anchor at (300, 50) and scale 0.5, a corner of (40, 20) and a size of 200 by 100 give
  // a hole at (320, 60), 100 by 50 on the stage.
  return Anchor().Enclose({corner, {dark.width, dark.height}});
}

Rect TutorialOverlay::LitArea() const {
  // A hole from x = -10 to 90 is lit from 2 to 90. Arrows and mascot still go by the uncut Hole().
  return Hole().Intersection({kEdgeGap, kEdgeGap, Config::space - 2 * kEdgeGap, kStageHeight - 2 * kEdgeGap});
}

// The booster's cancel button grows in once its booster is taken, which is after the step that follows is shown. So a
// control counts at its full size, shown or not.
std::vector<Rect> TutorialOverlay::Controls() const {
  const Container& strip = *anchors_[static_cast<std::size_t>(DarkMode::kRight)];
  const std::array<const Container*, 3> panels = {anchors_[static_cast<std::size_t>(DarkMode::kLeft)], &strip,
                                                  strip.Parent()};
  std::vector<Rect> controls;
  for (const Container* panel : panels) {
    for (const auto& control : panel->Children()) {
      // The strip is itself a child of the right panel. It is skipped there because its buttons
      // are listed one by one, and its whole extent would block the gaps between them too.
      if (control.get() != &strip) controls.push_back(AtFullSize(*control));
    }
  }
  return controls;
}

// A script is written for one size of stage. Where the mascot's own place is off another stage or over the hole, it
// steps aside, and shrinks if it must, so that it is seen whole and hides neither the hole nor an arrow, nor, unless
// there is no room, a control.
void TutorialOverlay::PlaceMascot(std::span<const Rect> keep_clear) {
  const TutorMessage& message = step_->message;
  const Vec2 offset = Config::IsPortrait() ? Vec2{message.vert_x, message.vert_y} : Vec2{message.x, message.y};
  const Vec2 wanted = Hole().Corner() + offset;
  const double full_scale = Config::IsPortrait() ? 0.6 : 1;
  // The written place wins if it is on the stage and off the hole, even where it covers an arrow
  // or a control.
  if (PlaceMascotAsWritten(wanted, full_scale)) return;
  const auto try_place = [&](double scale, std::span<const Rect> obstacles) {
    mascot_cont_->SetScale(scale);
    // At the origin the parts' stage bounds are their offsets from the mascot's position, which is
    // what the search needs to try them elsewhere.
    mascot_cont_->MoveTo({0, 0});
    std::vector<Rect> parts;
    for (const auto& part : speaker_->Children()) parts.push_back(part->StageBounds());
    const auto place = NearestFreePlace(wanted, parts, obstacles, {0, 0, Config::space, kStageHeight});
    mascot_place_ = place.value_or(wanted);
    mascot_cont_->MoveTo(mascot_place_);
    return place.has_value();
  };
  std::vector<Rect> everything(keep_clear.begin(), keep_clear.end());
  std::ranges::copy(Controls(), std::back_inserter(everything));
  // Every size is tried before an obstacle is given up: first with the controls, then with the
  // hole and the arrows alone, and at last with just the stage's edges. So the mascot would rather
  // shrink to half than cover a control. If all 21 tries fail, it stays at the wanted place in the
  // smallest size.
  for (const auto obstacles : {std::span<const Rect>(everything), keep_clear, std::span<const Rect>()}) {
    for (const double shrink : kMascotShrinks) {
      if (try_place(full_scale * shrink, obstacles)) return;
    }
  }
}

// Moves the mascot for real in order to measure it. After a false it is left there, and the caller
// has to place it anew. Only the speaker's parts are measured, not the text.
bool TutorialOverlay::PlaceMascotAsWritten(Vec2 wanted, double scale) {
  mascot_cont_->SetScale(scale);
  mascot_cont_->MoveTo(wanted);
  const Rect stage{0, 0, Config::space, kStageHeight};
  const Rect hole = Hole();
  for (const auto& part : speaker_->Children()) {
    const Rect bounds = part->StageBounds();
    if (!Within(stage, bounds) || !bounds.Intersection(hole).IsEmpty()) return false;
  }
  mascot_place_ = wanted;
  return true;
}

void TutorialOverlay::CutHole() {
  for (const auto& piece : dark_massive_) piece->RemoveFromParent();
  dark_massive_.clear();
  const Rect hole = LitArea();
  const double space = Config::space;
  // The strips above and below span the stage, and the two at the sides are only as high as the
  // hole, so none overlap and the dim is even. A hole at (320, 60) of 100 by 50 on a stage 960
  // wide leaves side strips 320 and 540 wide.
  for (const Rect& area :
       {Rect{0, 0, space, hole.y}, Rect{0, hole.Bottom(), space, kStageHeight - hole.Bottom()},
        Rect{0, hole.y, hole.x, hole.height}, Rect{hole.Right(), hole.y, space - hole.Right(), hole.height}}) {
    if (area.IsEmpty()) continue;
    const auto strip = dark_cont_->Add<Image>(Config::atlas["half_dark"]);
    strip->MoveTo(area.Corner());
    strip->SetSize(area.Size());
    dark_massive_.push_back(strip);
  }
  for (const Vec2 side : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 at{hole.x + side.x * hole.width, hole.y + side.y * hole.height};
    const auto corner = dark_cont_->AddPicture("dark_corner", {.at = at, .anchor = kTopLeft});
    // The factor is 1 at a left or top edge and -1 at a right or bottom one, so each corner
    // picture extends inwards from its corner of the hole.
    corner->scale_x = 1 - 2 * side.x;
    corner->scale_y = 1 - 2 * side.y;
    dark_massive_.push_back(corner);
  }
  // The new pieces were added above the arrows and would cover them.
  for (const auto& arrow : pointers_) dark_cont_->BringToFront(*arrow);
}

}  // namespace torvane
