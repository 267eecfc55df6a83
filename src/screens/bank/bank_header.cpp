#include "screens/bank/bank_header.h"

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kExitMargin = 10;

// The count is centred this far right of the plate's middle, in a box as wide as the plate leaves it on that side.
constexpr double kCountOffset = 0.13;
constexpr double kCountRoom = 2 * (0.5 - kCountOffset);

struct HeaderLayout {
  Vec2 counter;  // The plate's centre.
  double plate_scale;
  double coin_scale;
  double count_scale;
  double count_size;  // Keeps the count as high on its plate as the other way up.
  double title_y;
  double title_scale;
  double exit_scale;
};
constexpr HeaderLayout kLandscape{{124, 56}, 0.8, 0.9, 1, 34, 56, 1, 1};
constexpr HeaderLayout kPortrait{{68, 38}, 0.4, 0.45, 0.6, 28, 74, 0.5, 0.6};

}  // namespace

BankHeader::BankHeader(int lack)
    : exit_(AddButton("no_bank", "", {.picture = "new_exit_btn"})),
      title_text_(AddTitle(lack)),
      coin_ind_(AddPicture("hp_back_2")),
      coin_icon_(AddPicture("coin_icon")),
      coin_txt_(AddLabel("", {})) {
  exit_->AnchorAt({1, 0});
  ShowCoins();
}

void BankHeader::ShowCoins() { coin_txt_->SetNumber(Config::coins); }

void BankHeader::AlignUI() {
  const HeaderLayout& layout = Config::IsPortrait() ? kPortrait : kLandscape;
  exit_->SetScale(layout.exit_scale);
  exit_->MoveTo({Config::space - kExitMargin, kExitMargin});
  title_text_->SetScale(layout.title_scale);
  title_text_->MoveTo({Config::CenterX(), layout.title_y});

  coin_ind_->SetScale(layout.plate_scale);
  coin_ind_->MoveTo(layout.counter);
  coin_icon_->SetScale(layout.coin_scale);
  coin_icon_->MoveTo(layout.counter - Vec2{coin_ind_->Width() * 0.5, 0});
  // A number too long for the plate shrinks to fit it.
  coin_txt_->SetFontSize(layout.count_size);
  coin_txt_->SetBox(Vec2{coin_ind_->Width() * kCountRoom, coin_ind_->Height()} / layout.count_scale);
  coin_txt_->CenterPivot();
  coin_txt_->SetScale(layout.count_scale);
  coin_txt_->MoveTo(layout.counter + Vec2{coin_ind_->Width() * kCountOffset, 0});
}

// What was lacking stays told while lots are taken: it is the price that brought the player here.
Ref<TextField> BankHeader::AddTitle(int lack) {
  if (lack == 0) return AddText("bank_title", {.box = {260, 60}, .size = 48});
  return AddLabel(Config::Text("bank_lack") + std::to_string(lack) + Config::Text("coins"),
                  {.box = {660, 60}, .size = 36});
}

}  // namespace torvane
