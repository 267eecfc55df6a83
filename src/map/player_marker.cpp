#include "map/player_marker.h"

#include <utility>

#include "map/map_view.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr Vec2 kBottomCenter{0.5, 1};
// The social network's pictures are 50 pixels square; any other is brought to the size that those have here.
constexpr double kAvaSide = 50 * 1.11;

}  // namespace

PlayerMarker::PlayerMarker(const ShownMap& shown, MapView& view) : shown_(shown), view_(view) {
  name = "player_icon";
  touchable = false;
  visible = shown.furthest;
  MoveTo({Config::my_so->Adopt(key::kPlayerX, shown.Level(0).qel_map_x),
          Config::my_so->Adopt(key::kPlayerY, shown.Level(0).qel_map_y)});
  AddPicture(view.atlas["new_player_icon"], {.at = {0, -10}, .anchor = kBottomCenter});
}

void PlayerMarker::Walk(double delay) {
  if (!IsStepPending() || std::exchange(set_out_, true)) return;
  const Vec2 goal = shown_.PlaceOf(*shown_.new_level);
  Config::tweens().To(*this, 1.5, {.x = goal.x, .y = goal.y}, {.delay = delay}).Then(*this, [this] { ReachedNext(); });
}

void PlayerMarker::FinishWalk() {
  Config::tweens().Remove(*this);
  if (!visible || !IsStepPending()) return;
  MoveTo(shown_.PlaceOf(*shown_.new_level));
  SaveArrival();
}

void PlayerMarker::ShowAva(const Region& picture) {
  RemoveChildren();
  player_ava_ = AddPicture(picture, {.at = {-1, -78}});
  player_ava_->SetSize({kAvaSide, kAvaSide});
  AddPicture(view_.atlas["empty_player_icon"], {.at = {0, -15}, .anchor = kBottomCenter});
}

void PlayerMarker::RemoveAva() {
  if (player_ava_) std::exchange(player_ava_, nullptr)->RemoveFromParent();
}

// Progress recalled from the server can drop the step at any moment, and the place that it has saved then holds.
bool PlayerMarker::IsStepPending() const { return shown_.new_level == Config::next_step; }

void PlayerMarker::ReachedNext() {
  if (went_away || !IsStepPending()) return;
  view_.Reveal(*shown_.new_level, *this, [this] { SaveArrival(); });
}

void PlayerMarker::SaveArrival() {
  if (!IsStepPending()) return;
  Config::my_so->Write(key::kNextStep, Config::next_step = -1);
  Config::my_so->Write(key::kPlayerX, static_cast<int>(x));
  Config::my_so->Write(key::kPlayerY, static_cast<int>(y));
}

}  // namespace torvane
