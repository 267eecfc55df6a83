#pragma once

#include <string_view>

#include "board/gem.h"
#include "engine/atlas.h"
#include "engine/container.h"
#include "engine/image.h"
#include "engine/tweens.h"
#include "shell/level_data.h"

namespace torvane {

inline constexpr int kGemSize = 60;

// The three layers that a board draws into, and what it draws with. They leave the stage when this is destroyed.
struct Layers {
  Layers(const Atlas& atlas, Tweens& tweens);
  Layers(const Layers&) = delete;
  Layers& operator=(const Layers&) = delete;
  ~Layers();

  // A gem's picture at full size, not yet in any layer.
  Ref<Image> MakeGem(const GemTraits& traits, Vec2 centre) const;
  // A gem drawn afresh goes to the bottom of the gems, though above the new ones on their way in.
  void AddGemAtBottom(const Ref<Image>& gem) const;
  // A new gem joins the others once it has fallen into its cell.
  void Land(const Ref<Image>& gem) const;

  const Atlas& atlas;
  Tweens& tweens;
  const Ref<Container> par_cont = std::make_shared<Container>();   // Cell backgrounds; the only touchable layer.
  const Ref<Container> char_cont = std::make_shared<Container>();  // Gems and covers.
  const Ref<Container> buff_cont = std::make_shared<Container>();  // Effects.
  // At the bottom of the gem layer: new gems on their way in, which are seen only from the board's top edge down.
  const Ref<Container> new_gems = std::make_shared<Container>();
};

// Moves the pivot to the middle of the object, and the object to `centre`.
void CentreOn(DisplayObject& object, Vec2 centre);

}  // namespace torvane
