#include "screens/title/title_buttons.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kRowY = 580;
constexpr double kRowWidth = 880;  // What the four buttons need to stand side by side.

// Leaves the left of a button to the sign that is drawn there.
void IndentLabel(Button& button, double left) {
  constexpr double kRightMargin = 16;
  button.SetLabelArea({left, 0, button.face().Width() - left - kRightMargin, button.face().Height()});
}

}  // namespace

TitleButtons::TitleButtons(const Atlas& atlas)
    : goButton_(AddTitleButton(atlas["title_play_btn_2"], "START", "start_btn", 38)),
      fbButton_(AddTitleButton(atlas["connect_fb_btn"], "fb", "fb_button", 26)),
      infoButton_(AddButton("info_fb", "", {.at = {0, kRowY}, .picture = "question_btn"})),
      postButton_(AddTitleButton(atlas["get_gift_btn"], "POSTGIFT", "post_btn", 24)),
      gift_img_(AddPicture("gift", {.at = {0, kRowY - 5}})),
      post_txt_(AddLabel("", {.box = {129, 36}, .size = 26})) {
  goButton_->AnchorAt({1, 0.5});
  infoButton_->AnchorAt({1, 0.5});
  IndentLabel(*fbButton_, 45);
  IndentLabel(*postButton_, 90);
  postButton_->label().SetAlign(Align::kLeft);
}

void TitleButtons::AlignUI(double logo_bottom) {
  const double scale = ButtonScale();
  for (const auto& button : {goButton_, fbButton_, infoButton_, postButton_}) button->SetScale(scale);
  infoButton_->x = 280 * scale;
  if (Config::IsPortrait()) {
    goButton_->MoveTo(Vec2{Config::CenterX(), logo_bottom + 5} + goButton_->Size() / 2);
    postButton_->x = Config::space - 5 - postButton_->Width();
  } else {
    goButton_->MoveTo({Config::space - 30 * scale, kRowY});
    postButton_->x = fbButton_->Width() + 70 * scale;
  }
  AlignGift();
  AlignCountdown();
}

void TitleButtons::HideLoginButtons() {
  fbButton_->visible = infoButton_->visible = false;
  AlignCountdown();
}

Ref<Button> TitleButtons::AddTitleButton(const Region& picture, std::string_view control, std::string_view text_id,
                                         double size) {
  auto button = Add<Button>(picture, Config::font, Config::Text(text_id), size);
  button->name = control;
  button->AnchorAt({0, 0.5});
  button->y = kRowY;
  return button;
}

double TitleButtons::ButtonScale() const {
  if (!Config::IsPortrait()) return std::min(1.0, Config::space / kRowWidth);
  const int third = Config::space / 3;
  return third / fbButton_->face().Width();
}

void TitleButtons::AlignGift() {
  const bool portrait = Config::IsPortrait();
  gift_img_->x = postButton_->x + 30 * postButton_->scale_x;
  gift_img_->SetScale(portrait ? 0.5 : 0.8);
  Config::tweens().Remove(*gift_img_);
  Config::tweens().To(*gift_img_, 1, {.scale = portrait ? 0.7 : 1},
                      {.ease = Ease::kOutElastic, .repeat = kForever, .reverse = true});
}

// Its place is where the login buttons stand, so while they show it moves over the post button. It takes the
// buttons' scale, so that on an upright screen it is no larger than their labels.
void TitleButtons::AlignCountdown() {
  const Rect post = postButton_->Bounds();
  const double scale = postButton_->scale_x;
  post_txt_->SetScale(scale);
  post_txt_->MoveTo(fbButton_->visible ? Vec2{post.Center().x, post.y - 24 * scale} : Vec2{post.x - 60, kRowY});
}

}  // namespace torvane
