/*
 * Builds the loading picture from a cover, two images and a label, and lays it out for the stage's
 * current orientation.
 */
#include "shell/loading_transition.h"

#include "shell/config.h"

namespace torvane {

LoadingTransition::LoadingTransition()
    : dark_(AddCover("load_back")),
      load_splash_(AddPicture("load_ship", {.at = {0, 410}, .anchor = {0.5, 0.8}, .name = "treas"})),
      treasure_(AddPicture("load_waves", {.at = {0, 460}, .name = "treas"})),
      load_mes_(AddLabel(Config::Text("loading_text"), {.box = {320, 72}, .size = 45})) {
  dark_->name = "dark";
  load_mes_->name = "load_mes";
  // The swing starts at one extreme, so the endless tween goes from -0.2 to 0.2 and back, two
  // seconds each way.
  load_splash_->rotation = -0.2;
  Config::tweens().To(*load_splash_, 2, {.rotation = 0.2}, {.repeat = kForever, .reverse = true});
  AlignUI();
}

void LoadingTransition::AlignUI() {
  const double scale = Config::IsPortrait() ? 0.7 : 1;
  CoverStage(*dark_);
  load_splash_->x = treasure_->x = Config::CenterX();
  // Follows the treasure's position, so its x must be set first.
  load_mes_->MoveTo(treasure_->Position() + Vec2{-15, 60});
  load_splash_->SetScale(scale);
  treasure_->SetScale(scale);
  load_mes_->SetScale(scale);
}

}  // namespace torvane
