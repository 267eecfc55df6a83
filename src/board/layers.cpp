#include "board/layers.h"

namespace torvane {

Layers::Layers(const Atlas& atlas, Tweens& tweens) : atlas(atlas), tweens(tweens) {
  par_cont->name = "par_cont";
  char_cont->name = "char_cont";
  char_cont->touchable = false;
  buff_cont->touchable = false;
}

Layers::~Layers() {
  for (const Ref<Container>& layer : {par_cont, char_cont, buff_cont}) layer->RemoveFromParent();
}

Ref<Image> Layers::MakeGem(const GemTraits& traits, Vec2 centre) const {
  auto gem = std::make_shared<Image>(atlas[traits.Look()]);
  gem->name = "gem";
  gem->SetScale(kGemSize / gem->region().Width());
  CentreOn(*gem, centre);
  return gem;
}

void CentreOn(DisplayObject& object, Vec2 centre) {
  object.CenterPivot();
  object.MoveTo(centre);
}

}  // namespace torvane
