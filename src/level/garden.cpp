/*
 * Shows a sharp picture over a blurred copy of itself, so fading out the sharp one reveals the
 * blur.
 */
#include "level/garden.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {

Garden::Garden(const Region& picture) : sky_(AddPicture(picture)), sky_2_(AddPicture(picture)) {
  sky_->SetBlur(10);
  sky_->blend = Blend::kOpaque;
}

// May be called once only, since it gives up sky_2_.
void Garden::Defocus() { Config::tweens().To(*std::exchange(sky_2_, nullptr), 1, {.alpha = 0}).ThenRemove(); }

void Garden::AlignUI() {
  MoveTo({Config::CenterX(), kStageHeight / 2});
  // The larger ratio covers the stage both ways.
  SetScale(std::max(Config::space / sky_->Width(), kStageHeight / sky_->Height()));
}

}  // namespace torvane
