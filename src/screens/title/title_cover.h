#pragma once

#include "engine/atlas.h"
#include "engine/particle_emitter.h"
#include "shell/panel.h"

namespace torvane {

// The title's picture: the bay with motes of light drifting over it, the logo, and the two friends on the shore.
class TitleCover : public Panel {
 public:
  explicit TitleCover(const Atlas& atlas);

  void AlignUI();
  double LogoBottom() const { return title_logo_->Bounds().Bottom(); }

 private:
  Ref<Image> title_1_;
  Ref<ParticleEmitter> motes_;
  Ref<Image> title_logo_;
  Ref<Image> title_qel_;
};

}  // namespace torvane
