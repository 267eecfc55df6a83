/*
 * Lays out a spell button around its picture: the cost below it, a shade over it and a cooldown
 * bar at the page's right edge. The picture is placed first, because the other parts take their
 * positions from it.
 */
#include "prototype/spell.h"

#include <string>

#include "shell/config.h"

namespace torvane {

Spell::Spell(Container& stager, const Atlas& atlas, std::string_view picture, std::string_view name, Vec2 at,
             bool active, int cost, int cooldown)
    : pic(stager.Add<Image>(atlas[picture])), cost(cost), active(active) {
  pic->name = name;
  pic->CenterPivot();
  pic->MoveTo(at);
  pic->touchable = active;
  // The cost, shade and bar pointers stay null from here on, so check `active` before using them.
  if (!active) return;
  cnt = cnt_max = cooldown;
  AddCostAndShade(stager, atlas);
  PrepareCooldownBar(atlas);
}

void Spell::AddCostAndShade(Container& stager, const Atlas& atlas) {
  cost_txt = stager.Add<TextField>(Config::font, Vec2{80, 40}, std::to_string(cost), 16);
  cost_txt->AnchorAt({0.5, 0});
  cost_txt->MoveTo(pic->Position() + Vec2{-20, 25});

  sign = stager.Add<Image>(atlas["drop"]);
  sign->MoveTo(cost_txt->Position() + Vec2{15, 0});

  black = stager.Add<Image>(atlas["shad_1"]);
  black->CenterPivot();
  black->MoveTo(pic->Position());
  black->visible = false;

  // Touches pass through these to the picture beneath.
  cost_txt->touchable = sign->touchable = black->touchable = false;
}

void Spell::PrepareCooldownBar(const Atlas& atlas) {
  constexpr double kRightEdge = 640;
  constexpr double kRim = 2;
  constexpr double kFullHeight = 124;

  // Neither part of the bar is added to a container here, only positioned.
  cd_back = std::make_shared<Image>(atlas["cd_back"]);
  cd_back->MoveTo({kRightEdge - cd_back->Width(), pic->y - 63});

  const Rect back = cd_back->Bounds();
  cd_line = std::make_shared<Image>(atlas["shot_line"]);
  // Anchored at the bottom left, so a change of height moves only the top edge.
  cd_line->AnchorAt({0, 1});
  cd_line->MoveTo({back.x + kRim, back.Bottom() - kRim});
  cd_line->SetSize({back.width - 2 * kRim, kFullHeight});
}

}  // namespace torvane
