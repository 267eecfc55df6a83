#pragma once

#include <string_view>

#include "engine/atlas.h"
#include "engine/container.h"
#include "engine/image.h"
#include "engine/text_field.h"

namespace torvane {

// A spell's button. One that is not active is only its picture, and takes no touches.
class Spell {
 public:
  Spell(Container& stager, const Atlas& atlas, std::string_view picture, std::string_view name, Vec2 at, bool active,
        int cost = 1, int cooldown = 30);

  Ref<Image> pic;
  Ref<TextField> cost_txt;
  Ref<Image> sign;
  Ref<Image> black;             // The shade, hidden at first.
  Ref<Image> cd_back, cd_line;  // The cooldown bar, for the owner to show.
  int cost;
  int cnt_max = 30, cnt = cnt_max;  // The cooldown, in frames.
  bool active;
  bool ready = true;

 private:
  void AddCostAndShade(Container& stager, const Atlas& atlas);
  void PrepareCooldownBar(const Atlas& atlas);
};

}  // namespace torvane
