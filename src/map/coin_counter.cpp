/*
 * Shows the coin total on a backing with a coin and a plus sign, laid out for either orientation.
 * The constructor only creates the parts and fills in the number; AlignUI gives them their places
 * and sizes, so it must run before the counter is seen and after each turn of the screen.
 */
#include "map/coin_counter.h"

#include "shell/config.h"

namespace torvane {
namespace {

struct Layout {
  double right_margin;
  double y;
  double scale;
  double plus_scale;
  double number_size;
};
constexpr Layout kLandscape{.right_margin = 0, .y = 50, .scale = 1, .plus_scale = 1, .number_size = 34};
constexpr Layout kPortrait{.right_margin = 15, .y = 30, .scale = 0.5, .plus_scale = 0.6, .number_size = 18};

}  // namespace

CoinCounter::CoinCounter()
    : coin_back_(AddPicture("hp_back_2", {.anchor = {0, 0.5}, .name = "bank"})),
      coin_icon_(AddPicture("coin_icon", {.name = "bank"})),
      plus_txt_(AddLabel("+", {.box = {50, 60}, .size = 36, .color = Rgb(0x9CF26B)})),
      coin_txt_(AddLabel("", {})) {
  Show();
}

void CoinCounter::AlignUI() {
  const Layout& layout = Config::IsPortrait() ? kPortrait : kLandscape;
  MoveTo({Config::space - layout.right_margin, layout.y});
  coin_back_->scale_y = 0.9 * layout.scale;
  // The negative scale mirrors the backing, so from its anchored edge it reaches left, away from
  // the screen's right side.
  coin_back_->scale_x = -coin_back_->scale_y;
  coin_icon_->SetScale(layout.scale);
  coin_icon_->x = -coin_back_->Width();
  plus_txt_->SetScale(layout.plus_scale);
  // Measured from the icon, so the icon has to be placed first.
  plus_txt_->MoveTo(coin_icon_->Position() + Vec2{19, 17} * layout.scale);
  coin_txt_->SetFontSize(layout.number_size);
  coin_txt_->SetBox(Vec2{104, 50} * layout.scale);
  coin_txt_->CenterPivot();
  coin_txt_->x = -66 * layout.scale;
}

// Reads the total afresh, so it has to be called whenever the coins change.
void CoinCounter::Show() { coin_txt_->SetNumber(Config::coins); }

}  // namespace torvane
