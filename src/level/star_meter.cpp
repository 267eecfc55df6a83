/*
 * Draws the score, its bar and the stars. The pieces are placed once, and UpdateScore then brings
 * them up to date from the shared Score.
 */
#include "level/star_meter.h"

#include "shell/config.h"

namespace torvane {
namespace {

constexpr Rect kFill{28, 82, 140, 16};
constexpr Vec2 kFirstStar{40, 41};
constexpr Vec2 kStarStep{58, 0};
constexpr std::array<std::string_view, kMaxStars> kStarPictures = {"new_star_1", "new_star_2", "new_star_3"};

}  // namespace

StarMeter::StarMeter(const Score& score, const Atlas& atlas) : score_(score) { CreateStars(atlas); }

void StarMeter::CreateStars(const Atlas& atlas) {
  leaves_ = Add<Panel>();
  // On the block's middle, so that AlignUI can flip the leaves from top to bottom just by turning
  // the sign of scale_y.
  leaves_->MoveTo(kSize / 2);
  for (const int side : {-1, 1}) {
    leaves_->AddPicture(atlas["pan_2"], {.at = {side * 74, -94}})->scale_x = -side;
  }
  AddPicture(atlas["pan_3"], {.anchor = kTopLeft});
  AddPicture(atlas["pan_1"], {.anchor = kTopLeft});
  prog_line_ = AddPicture(atlas["prog_line"], {.at = kFill.Corner(), .anchor = kTopLeft});
  prog_line_->CutTo(0);
  for (int i = 0; i < kMaxStars; ++i) {
    // A mark stands where the bar will end when its star is earned. Marks of 1000, 2000 and 4000
    // give 35, 70 and 140 along the fill, so x is 63, 98 and 168.
    const double along = kFill.width * score_.Fraction(score_.marks()[i]);
    AddPicture(atlas["score_meter"], {.at = {kFill.x + along, kFill.Center().y}});
    star_signs_[i] = AddPicture(atlas[kStarPictures[i]], {.at = kFirstStar + kStarStep * i});
    star_signs_[i]->visible = false;
  }
  AddText("score_level", {.at = {kSize.x / 2, 115}, .box = {160, 40}, .size = 24});
  score_txt_ = AddLabel("0", {.at = {kSize.x / 2, 140}, .box = {130, 40}, .size = 24});
}

void StarMeter::UpdateScore() {
  prog_line_->CutTo(score_.Fraction(score_.points()));
  // Stars are only ever switched on, since Score never takes one back.
  for (int i = 0; i < score_.stars(); ++i) star_signs_[i]->visible = true;
  score_txt_->SetNumber(score_.points());
  Pop(*score_txt_);
}

void StarMeter::AlignUI() { leaves_->scale_y = Config::IsPortrait() ? -1 : 1; }

}  // namespace torvane
