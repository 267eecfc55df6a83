#include "screens/title/title_cover.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kLogoMargin = 30;
constexpr double kUprightLogoScale = 0.6;
// What of the logo is drawn: it leaves 30 units bare at each side.
constexpr double kLogoRimWidth = 480;
// The least room left beside the rim where a narrow screen would otherwise cut it.
constexpr double kLogoRimEdge = 3;

}  // namespace

TitleCover::TitleCover(const Atlas& atlas)
    : title_1_(AddPicture(atlas["preloader"], {.anchor = {0.5, 0}})),
      motes_(Add<ParticleEmitter>(Config::locs->part_snow, Config::atlas["part"])),
      title_logo_(AddPicture(atlas["back_5"])),
      title_qel_(AddPicture(atlas["back_4"], {.at = {0, kStageHeight}, .anchor = {0, 1}})) {
  title_1_->blend = Blend::kOpaque;
  motes_->Start();
}

void TitleCover::AlignUI() {
  title_1_->x = motes_->x = Config::CenterX();
  title_1_->SetScale(std::max(1.0, Config::space / title_1_->region().Width()));

  if (Config::IsPortrait()) {
    title_logo_->SetScale(std::min(kUprightLogoScale, (Config::space - 2 * kLogoRimEdge) / kLogoRimWidth));
    title_logo_->x = Config::CenterX();
    ScaleToWidth(*title_qel_, Config::space * 1.4);
  } else {
    title_logo_->SetScale(0.9);
    title_logo_->x = Config::space - kLogoMargin - title_logo_->Width() / 2;
    title_qel_->SetScale(1);
  }
  title_logo_->y = kLogoMargin + title_logo_->Height() / 2;
}

}  // namespace torvane
