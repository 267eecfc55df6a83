/*
 * Builds texts, pictures and buttons from the shared configuration and adjusts objects that
 * already exist. The Add methods create a child and then apply the caller's style; the name set
 * there is what RetextByName later looks up. Pop ends at scale 1, so it undoes a size given by
 * ScaleToWidth.
 */
#include "shell/panel.h"

#include <string>

#include "shell/config.h"

namespace torvane {

Ref<TextField> Panel::AddText(std::string_view id, const TextStyle& style) {
  auto field = AddLabel(Config::Text(id), style);
  field->name = id;
  return field;
}

Ref<TextField> Panel::AddLabel(std::string_view text, const TextStyle& style) {
  auto field = Add<TextField>(Config::font, style.box, text, style.size);
  field->SetAlign(style.align);
  field->AnchorAt(style.anchor);
  field->MoveTo(style.at);
  field->color = style.color;
  field->touchable = false;
  return field;
}

Ref<Image> Panel::AddPicture(std::string_view common_picture, const PictureStyle& style) {
  return AddPicture(Config::atlas[common_picture], style);
}

Ref<Image> Panel::AddPicture(const Region& region, const PictureStyle& style) {
  auto picture = Add<Image>(region);
  picture->AnchorAt(style.anchor);
  picture->MoveTo(style.at);
  picture->SetScale(style.scale);
  picture->name = style.name;
  picture->touchable = !style.name.empty();
  return picture;
}

Ref<Image> Panel::AddCover(std::string_view common_picture) {
  auto cover = Add<Image>(Config::atlas[common_picture]);
  CoverStage(*cover);
  return cover;
}

Ref<Button> Panel::AddButton(std::string_view control, std::string_view label, const ButtonStyle& style) {
  auto button = Add<Button>(Config::atlas[style.picture], Config::font, label, style.size);
  button->name = control;
  button->CenterPivot();
  button->MoveTo(style.at);
  button->SetScale(style.scale);
  return button;
}

Ref<Button> Panel::AddPriceButton(std::string_view control, int price, const ButtonStyle& style) {
  constexpr double kCoinOffset = 75;
  auto button = AddButton(control, std::to_string(price), style);
  auto coin = button->Add<Image>(Config::atlas["coin_icon"]);
  coin->CenterPivot();
  coin->SetScale(0.8);
  coin->MoveTo(button->face().Size() / 2 + Vec2{style.coin_first ? -kCoinOffset : kCoinOffset, 0});
  return button;
}

void CoverStage(DisplayObject& cover) { cover.SetSize({Config::space, kStageHeight}); }

void ScaleToWidth(DisplayObject& object, double width) {
  // Starts from the unscaled width, so a repeated call gives the same scale: 200 wide brought to
  // 90 is 0.45. An object without width keeps its scale, as there is nothing to divide by.
  if (const double unscaled = object.LocalBounds().width; unscaled > 0) object.SetScale(width / unscaled);
}

void ShrinkToWidth(DisplayObject& object, double width) {
  if (object.Width() > width) ScaleToWidth(object, width);
}

void Pop(DisplayObject& object, double peak) {
  Tweens& tweens = Config::tweens();
  tweens.Remove(object);
  tweens.To(object, 1, {.scale = peak}, {.ease = Ease::kOutElastic});
  // Starts at 0.5 and ends at 0.7, while the first tween would run to 1. Removing the object's
  // tweens then keeps the first from pulling the scale back to the peak.
  tweens.To(object, 0.2, {.scale = 1}, {.delay = 0.5}).Then(object, [&tweens, &object] { tweens.Remove(object); });
}

void RetextByName(Container& container) {
  container.ForEachDescendant([](DisplayObject& object) {
    // A name that is no string id gives an empty text, and the object keeps its label. A price
    // button needs such a name, or its price would be replaced.
    const std::string& text = Config::Text(object.name);
    if (text.empty()) return;
    if (auto* field = dynamic_cast<TextField*>(&object)) field->SetText(text);
    if (auto* button = dynamic_cast<Button*>(&object); button && !button->text().empty()) button->SetText(text);
  });
}

}  // namespace torvane
