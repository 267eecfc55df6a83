/*
 * Builds a dimmed cover with a turning icon and a line of text, and lays them out at once, so the
 * owner need call AlignUI again only when the screen changes.
 */
#include "shell/busy_overlay.h"

#include "shell/config.h"

namespace torvane {

BusyOverlay::BusyOverlay(std::string_view text_id)
    : black_fon_(AddCover("half_dark")),
      load_icon_(AddPicture("load", {.at = {0, 300}})),
      load_txt_(AddLabel(Config::Text(text_id), {.at = {0, 400}, .box = {450, 500}, .size = 42})) {
  // About one full turn in radians, so each repeat begins where the last one ended and no jump
  // shows.
  Config::tweens().To(*load_icon_, 3, {.rotation = 6.28}, {.repeat = kForever});
  AlignUI();
}

void BusyOverlay::AlignUI() {
  CoverStage(*black_fon_);
  load_icon_->x = load_txt_->x = Config::CenterX();
  load_txt_->SetScale(Config::IsPortrait() ? 0.6 : 1);
}

}  // namespace torvane
