/*
 * Shows whether the next spin is free, what it costs otherwise, and the time left until a free
 * one. DecideSpin works out the state from the stored time of the last free spin, Framer counts it
 * down, and UpdateStatus shows the result. Config::spin_free is shared with the spin screen, which
 * reads it to decide how a choice is paid. AlignUI sets the plank's pieces before its texts,
 * because the texts are fitted to the pieces' bounds.
 */
#include "screens/spin/status_plank.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kPlankY = 575;
constexpr double kPlankAnchorY = 0.56;  // Centres the two lines of text on it.
constexpr double kStatusY = 540;
constexpr Vec2 kCountdownBox{160, 160};
constexpr double kRim = 12;    // The wooden edge of the plank's pieces, which are 110 high.
constexpr double kRimGap = 2;  // Across; lines hold room enough above and below their letters.

// The lines of a text in its parent's space.
Rect LinesOf(const TextField& text) { return text.ToParent().Enclose(text.Layout().bounds); }

}  // namespace

// Sets spin_free as well as returning the seconds left. With a spin_cd of 100 and 30 seconds gone,
// 70 are left; with no stored time, or once the wait is over, the spin is free and the result is
// 0.
int Config::DecideSpin() {
  const auto spin_time = my_so->Read(key::kSpinTime);
  const std::int64_t remain = spin_time ? spin_cd - SecondsSince(*spin_time) : 0;
  spin_free = remain <= 0;
  return spin_free ? 0 : static_cast<int>(remain);
}

// The cast keeps the fraction of the quotient. A stage height of 640 on a screen 1600 high gives
// 0.4, while on one 1280 high 0.5 is capped to 0.45.
double PixelScale() { return std::min(static_cast<double>(kStageHeight) / Config::ScreenHeight, 0.45); }

StatusPlank::StatusPlank(const Atlas& atlas)
    : spin_cd_remain_(Config::DecideSpin()),
      middle_(AddPiece(atlas, "tab_2", 0.5)),
      left_(AddPiece(atlas, "tab_1", 1)),
      right_(AddPiece(atlas, "tab_3", 0)),
      time_title_txt_(AddText("free_spin_rest", {.box = kCountdownBox, .size = 24})),
      time_txt_(AddLabel("", {.box = kCountdownBox, .size = 24})),
      status_txt_(AddText("spin_not_free", {.box = {400, 80}, .size = 38})),
      cost_txt_(AddLabel("", {.box = {320, 80}, .size = 38})),
      cost_icon_(AddPicture("coin_icon", {.scale = 0.7})) {
  touchable = false;
}

void StatusPlank::AlignUI() {
  const bool portrait = Config::IsPortrait();
  const double center = Config::CenterX();
  const int between_ends = portrait ? static_cast<int>(0.3 * Config::space) : 342;
  middle_->x = center;
  // The middle is wider than the gap, so it reaches 4 or 8 under each end piece and no seam shows.
  middle_->SetWidth(between_ends + (portrait ? 8 : 16));
  // Halved as a double, so an odd gap such as 151 puts the ends 75.5 from the centre.
  left_->x = center - between_ends / 2.0;
  right_->x = center + between_ends / 2.0;

  status_txt_->MoveTo({center, kStatusY});
  status_txt_->SetScale(portrait ? PixelScale() : 1);
  FitOnFace(*status_txt_);
  cost_txt_->y = kStatusY + (portrait ? 30 : 50);
  cost_txt_->SetFontSize(portrait ? 24 : 38);
  AlignCountdown();
  UpdateStatus();
}

// An upright plank can be narrower than its texts, so they shrink about their middles to stay inside its rim.
void StatusPlank::FitOnFace(TextField& text) const {
  const Rect outside = left_->Bounds().Union(right_->Bounds());
  const Rect lines = LinesOf(text);
  const Vec2 middle = lines.Center();
  // Text without lines would divide by zero below, and text centred off the plank, such as a
  // countdown to its left, keeps its size.
  if (lines.IsEmpty() || !outside.Contains(middle)) return;
  // The pieces are stretched upwards by 1.15, so their rim is 13.8 high there.
  const Vec2 rim{kRim + kRimGap, kRim * left_->scale_y};
  const Rect face{outside.Corner() + rim, outside.Size() - rim * 2};
  const double room =
      std::min({(middle.x - face.x) / (lines.width / 2), (face.Right() - middle.x) / (lines.width / 2),
                (middle.y - face.y) / (lines.height / 2), (face.Bottom() - middle.y) / (lines.height / 2)});
  if (room < 1) text.SetScale(text.scale_x * room);
}

void StatusPlank::Framer() {
  if (!Config::spin_free && tick_.Tick()) UpdateSpinCd();
}

void StatusPlank::CreateSpinTime() {
  Config::spin_free = false;
  // DecideSpin reads this time when the plank is next built, so the wait outlasts the screen.
  Config::my_so->Write(key::kSpinTime, Config::Now());
  Config::my_so->Flush();
  spin_cd_remain_ = Config::spin_cd;
  // Written here because UpdateStatus only makes the countdown visible and leaves its text alone.
  time_txt_->SetText(HoursMinutesSeconds(spin_cd_remain_));
  UpdateStatus();
}

Ref<Image> StatusPlank::AddPiece(const Atlas& atlas, std::string_view picture, double anchor_x) {
  auto piece = AddPicture(atlas[picture], {.at = {0, kPlankY}, .anchor = {anchor_x, kPlankAnchorY}, .name = picture});
  piece->scale_y = 1.15;
  return piece;
}

// Where its place left of the plank would hang over the stage's edge, it shrinks or, in portrait, moves onto the plank.
void StatusPlank::AlignCountdown() {
  const auto place = [this](Vec2 time_at, double scale, Vec2 caption_offset = {0, -48}) {
    time_txt_->MoveTo(time_at);
    time_txt_->SetScale(scale);
    // The offset is scaled too, so the caption keeps its place relative to the time.
    time_title_txt_->MoveTo(time_at + caption_offset * scale);
    time_title_txt_->SetScale(scale);
    FitOnFace(*time_txt_);
    FitOnFace(*time_title_txt_);
  };
  const double half_box = kCountdownBox.x / 2;
  if (!Config::IsPortrait()) {
    const double room = left_->Bounds().x;
    const double wanted_x = Config::CenterX() - 300;
    // With the centre at 480 the countdown stands at 180. With it at 370, 70 is less than half the
    // box, so it goes to the middle of the room left of the plank: a room of 120 gives x = 60 and
    // a scale of 0.75.
    return wanted_x >= half_box ? place({wanted_x, 600}, 1) : place({room / 2, 600}, room / kCountdownBox.x);
  }
  // Here half the scaled box is 48: a left end at 140 leaves 55, which is enough, and one at 120
  // leaves 35, which is not.
  if (const double wanted_x = left_->x - 85; wanted_x >= half_box * 0.6) return place({wanted_x, 580}, 0.6);
  // The caption goes beside the time instead of above it: 146 * 0.45 is about 66, so the two stand
  // about 33 on either side of the centre.
  place({Config::CenterX() + 33, 605}, 0.45, {-146, 0});
}

void StatusPlank::UpdateSpinCd() {
  // Counts before showing, so a remainder of 1 shows as zero, and the spin becomes free on the
  // tick after that.
  if (spin_cd_remain_ > 0) return time_txt_->SetText(HoursMinutesSeconds(--spin_cd_remain_));
  Config::spin_free = true;
  UpdateStatus();
}

void StatusPlank::UpdateStatus() {
  const bool free = Config::spin_free;
  time_title_txt_->visible = time_txt_->visible = cost_icon_->visible = !free;
  cost_txt_->SetText(free ? Config::Text("free_word") : std::to_string(Config::spin_cost));
  cost_txt_->color = free ? Rgb(0xFFFF33) : Color{};
  // The price moves left by 30 to make room for the coin, which ends up 20 right of the centre.
  cost_txt_->x = Config::CenterX() - (free ? 0 : 30);
  // Undoes an earlier fit, so a shorter text doesn't stay as small as a longer one before it.
  cost_txt_->SetScale(1);
  FitOnFace(*cost_txt_);
  cost_icon_->MoveTo(cost_txt_->Position() + Vec2{50, 0});
}

}  // namespace torvane
