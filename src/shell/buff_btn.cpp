/*
 * Draws one booster button and keeps its number in step with the stock. The count is not cached:
 * TextUpdate asks BoosterCount each time, so a change of stock shows only after TextUpdate or
 * UpdateBuffTexts is called.
 */
#include "shell/buff_btn.h"

#include "shell/booster_stock.h"

namespace torvane {
namespace {

constexpr Vec2 kCountAt{0, 30};

}  // namespace

BuffBtn::BuffBtn(BoosterData booster, bool locked) : booster(std::move(booster)), lock(locked) {
  name = "buff";
  // The parameter has the same name and has already been moved from, so the member must be named
  // through this.
  AddPicture(this->booster.icon)->touchable = true;
  if (lock) {
    AddPicture("new_boost_shad");
  } else {
    AddPicture("boost_count", {.at = kCountAt});
  }
  cnt_text_ = AddLabel("", {.at = kCountAt, .box = {80, 80}, .size = 16});
  cnt_text_->visible = !lock;
  TextUpdate();
}

void BuffBtn::TextUpdate() { cnt_text_->SetText(cnt() > 0 ? std::to_string(cnt()) : "+"); }

int BuffBtn::cnt() const { return BoosterCount(booster.id); }

void UpdateBuffTexts(Container& container) {
  container.ForEachDescendant([](DisplayObject& object) {
    if (auto* button = dynamic_cast<BuffBtn*>(&object)) button->TextUpdate();
  });
}

}  // namespace torvane
