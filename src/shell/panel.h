#pragma once

#include <string_view>

#include "engine/button.h"
#include "engine/container.h"
#include "engine/image.h"
#include "engine/text_field.h"

namespace torvane {

// In each of these, `at` is where the anchor goes: a fraction of the object's size, by default its centre.
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kTopLeft{0, 0};

struct TextStyle {
  Vec2 at;
  Vec2 box{500, 150};
  Number size = 30;
  Align align = Align::kCenter;
  Vec2 anchor = kCenter;
  Color color;
};

struct PictureStyle {
  Vec2 at;
  Number scale = 1;
  Vec2 anchor = kCenter;
  std::string_view name;  // Only a picture with a name takes touches.
};

struct ButtonStyle {
  Vec2 at;
  Number size = 30;
  std::string_view picture = "new_green_btn";
  Number scale = 1;
  bool coin_first = false;  // On a price button: the coin stands left of the price.
};

// A container that is furnished from the string table, the game's font and the common atlas. Its texts let touches
// through.
class Panel : public Container {
 public:
  // The string of that id. The field is named after it, and so follows a change of language.
  Ref<TextField> AddText(std::string_view id, const TextStyle& style);
  // A number, a name or a joined text, shown as it is.
  Ref<TextField> AddLabel(std::string_view text, const TextStyle& style);

  Ref<Image> AddPicture(std::string_view common_picture, const PictureStyle& style = {});
  Ref<Image> AddPicture(const Region& region, const PictureStyle& style = {});
  // A picture of the common atlas stretched over the stage, taking its touches. CoverStage fits it again.
  Ref<Image> AddCover(std::string_view common_picture);

  // `control` is the display name that its action goes by.
  Ref<Button> AddButton(std::string_view control, std::string_view label, const ButtonStyle& style);
  // A green button that shows a number of coins.
  Ref<Button> AddPriceButton(std::string_view control, int price, const ButtonStyle& style);
};

void CoverStage(DisplayObject& cover);

// Both keep the object's proportions; the second never enlarges it.
void ScaleToWidth(DisplayObject& object, double width);
void ShrinkToWidth(DisplayObject& object, double width);

// The feedback on a counter or a tapped picture: it springs up to `peak` and settles at scale 1.
void Pop(DisplayObject& object, double peak = 1.4);

// Gives every text and button in `container` that is named after a string id the current language's text.
void RetextByName(Container& container);

}  // namespace torvane
