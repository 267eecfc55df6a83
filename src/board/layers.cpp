/*
 * Sets up the board's drawing layers and makes gem pictures for them. New gems start in a clipped
 * container inside the gem layer and move out of it on landing.
 */
#include "board/layers.h"

#include "shell/level_data.h"

namespace torvane {

Layers::Layers(const Atlas& atlas, Tweens& tweens) : atlas(atlas), tweens(tweens) {
  par_cont->name = "par_cont";
  char_cont->name = "char_cont";
  char_cont->touchable = false;
  buff_cont->touchable = false;

  // Above the board lie the level's panels, and no column is taller than the board.
  constexpr double kReach = 2.0 * kBoardSize * kCellSize;
  new_gems->clip_rect = Rect(-kReach, 0, 2 * kReach, kReach);
  char_cont->AddChild(new_gems);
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

// Index 0 belongs to new_gems, which the constructor adds first; index 1 is the lowest place above
// it.
void Layers::AddGemAtBottom(const Ref<Image>& gem) const { char_cont->AddChildAt(gem, 1); }

void Layers::Land(const Ref<Image>& gem) const {
  // A gem that fell from another cell is already among the others and keeps its place in the
  // drawing order.
  if (gem->Parent() == new_gems.get()) AddGemAtBottom(gem);
}

void CentreOn(DisplayObject& object, Vec2 centre) {
  object.CenterPivot();
  object.MoveTo(centre);
}

}  // namespace torvane
