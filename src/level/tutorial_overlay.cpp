#include "level/tutorial_overlay.h"

#include <algorithm>
#include <numbers>

#include "engine/clip.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr Vec2 kMascotAt{220, -20};
constexpr Vec2 kMouthOffset{7, -10};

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

}  // namespace

TutorialOverlay::TutorialOverlay(const TutorAnchors& anchors)
    : anchors_(anchors), dark_cont_(Add<Panel>()), mascot_cont_(Add<Panel>()), speaker_(mascot_cont_->Add<Panel>()) {
  speaker_->AddPicture("mes_back");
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
  step_ = &step;
  speaker_->scale_x = message.mascot_on_left ? -1 : 1;
  mes_txt_->name = message.mes;
  mes_txt_->SetText(Config::Text(message.mes));
  AlignUI();

  tweens.Remove(*dark_cont_);
  dark_cont_->alpha = 0;
  tweens.To(*dark_cont_, 0.5, {.alpha = 1});

  const Vec2 place = MascotPlace();
  mascot_cont_->MoveTo({message.start_x, message.start_y});
  tweens.To(*mascot_cont_, message.tween_time, {.x = place.x, .y = place.y}, {.ease = Ease::kOut});
}

void TutorialOverlay::AlignUI() {
  dark_cont_->RemoveChildren();
  CutHole();
  for (const TutorPointer& pointer : step_->pointers) AddArrow(pointer);
  Config::tweens().Remove(*mascot_cont_);
  mascot_cont_->SetScale(Config::IsPortrait() ? 0.6 : 1);
  mascot_cont_->MoveTo(MascotPlace());
}

Rect TutorialOverlay::Hole() const {
  const TutorDark& dark = step_->dark;
  const bool upright = Config::IsPortrait() && dark.mode != DarkMode::kCenter;
  const Vec2 corner = upright ? Vec2{dark.vert_x, dark.vert_y} : Vec2{dark.x, dark.y};
  return anchors_[static_cast<std::size_t>(dark.mode)]->ToStage().Enclose({corner, {dark.width, dark.height}});
}

// A script is written for one size of stage; on any other the mascot still has to be seen and read whole.
Vec2 TutorialOverlay::MascotPlace() const {
  const TutorMessage& message = step_->message;
  const Vec2 offset = Config::IsPortrait() ? Vec2{message.vert_x, message.vert_y} : Vec2{message.x, message.y};
  const Vec2 wanted = Hole().Corner() + offset;
  const Rect bounds = speaker_->Bounds();
  const double scale = mascot_cont_->scale_x;
  return {std::max(std::min(wanted.x, Config::space - bounds.Right() * scale), -bounds.x * scale),
          std::max(std::min(wanted.y, kStageHeight - bounds.Bottom() * scale), -bounds.y * scale)};
}

void TutorialOverlay::CutHole() {
  const Rect hole = Hole();
  const double space = Config::space;
  for (const Rect& area :
       {Rect{0, 0, space, hole.y}, Rect{0, hole.Bottom(), space, kStageHeight - hole.Bottom()},
        Rect{0, hole.y, hole.x, hole.height}, Rect{hole.Right(), hole.y, space - hole.Right(), hole.height}}) {
    if (area.IsEmpty()) continue;
    const auto strip = dark_cont_->Add<Image>(Config::atlas["half_dark"]);
    strip->MoveTo(area.Corner());
    strip->SetSize(area.Size());
  }
  for (const Vec2 side : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 at{hole.x + side.x * hole.width, hole.y + side.y * hole.height};
    const auto corner = dark_cont_->AddPicture("dark_corner", {.at = at, .anchor = kTopLeft});
    corner->scale_x = 1 - 2 * side.x;
    corner->scale_y = 1 - 2 * side.y;
  }
}

void TutorialOverlay::AddArrow(const TutorPointer& pointer) {
  const ArrowPose& pose = kArrowPoses[static_cast<std::size_t>(pointer.pos)];
  const double scale = anchors_[static_cast<std::size_t>(DarkMode::kCenter)]->scale_x;
  const Vec2 tip = Hole().Corner() + Vec2{pointer.x, pointer.y} * scale;
  const auto arrow = dark_cont_->AddPicture("small_arrow", {.at = tip, .scale = scale, .anchor = {1, 0.5}});
  arrow->name = pose.name;
  arrow->rotation = pose.rotation;
  arrow->scale_x *= pose.mirror;
  const Vec2 nudged = tip + pose.nudge;
  Config::tweens().To(*arrow, 0.5, {.x = nudged.x, .y = nudged.y}, {.repeat = kForever, .reverse = true});
}

}  // namespace torvane
