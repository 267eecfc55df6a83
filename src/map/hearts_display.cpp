/*
 * Shows the hearts and, while some are missing, the time until the next one. The count lives in
 * Config, while the remaining time and whether it is shown are kept here. UpdateHeartCd drives the
 * countdown, and Show turns that state into text and signs.
 */
#include "map/hearts_display.h"

#include "shell/config.h"
#include "shell/countdown.h"
#include "shell/hearts.h"

namespace torvane {
namespace {

struct Layout {
  Vec2 sign_at;
  double sign_scale;
  double back_scale;
  double text_size;
  double number_size;
};
constexpr Layout kLandscape{
    .sign_at = {50, 50}, .sign_scale = 0.8, .back_scale = 0.9, .text_size = 26, .number_size = 34};
constexpr Layout kPortrait{
    .sign_at = {40, 30}, .sign_scale = 0.4, .back_scale = 0.45, .text_size = 16, .number_size = 18};

}  // namespace

HeartsDisplay::HeartsDisplay(int cd_time)
    : cd_time_(cd_time),
      heart_back_(AddPicture("hp_back_2", {.anchor = {0, 0.5}, .name = "heart"})),
      heart_sign_(AddPicture("heart", {.name = "heart"})),
      endless_(AddPicture("endless")),
      heart_txt_(AddText("full_hearts", {.box = {120, 50}})),
      heart_num_txt_(AddLabel("", {.box = {60, 60}})) {
  // Comes before the hearts are read below.
  AdoptHearts();
  if (Config::hearts < kMaxHearts) heart_cd_remain_ = CatchUpHearts();
  // Checked again after the catch-up, which may have filled the hearts.
  timed_ = Config::hearts < kMaxHearts;
  Show();
}

void HeartsDisplay::AlignUI() {
  const Layout& layout = Config::IsPortrait() ? kPortrait : kLandscape;
  MoveTo(layout.sign_at);
  heart_sign_->SetScale(layout.sign_scale);
  endless_->SetScale(layout.sign_scale);
  heart_back_->SetScale(layout.back_scale);
  heart_txt_->SetFontSize(layout.text_size);
  heart_txt_->x = 98 * layout.back_scale;
  heart_num_txt_->SetFontSize(layout.number_size);
  heart_num_txt_->y = -3 * layout.sign_scale;
}

// Each call takes one off the clock. The call that finds it at 0 gives the heart and starts it
// again: from 2, that is the third call.
void HeartsDisplay::UpdateHeartCd() {
  if (heart_cd_remain_ > 0) {
    --heart_cd_remain_;
  } else {
    RegainHeart();
    heart_cd_remain_ = cd_time_;
    timed_ = Config::hearts < kMaxHearts;
  }
  Show();
}

// Renews the number only; the time text follows with the next Show.
void HeartsDisplay::SetClock(int heart_cd_remain) {
  heart_cd_remain_ = heart_cd_remain;
  heart_num_txt_->SetNumber(Config::hearts);
}

void HeartsDisplay::StopClock() {
  timed_ = false;
  Show();
}

// Heartless play swaps the number for the endless sign, but the text beside it still follows
// timed_.
void HeartsDisplay::Show() {
  heart_txt_->SetText(timed_ ? MinutesSeconds(heart_cd_remain_) : Config::Text("full_hearts"));
  heart_num_txt_->SetNumber(Config::hearts);
  heart_num_txt_->visible = !Config::heartless;
  endless_->visible = Config::heartless;
}

}  // namespace torvane
