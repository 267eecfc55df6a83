#include "level/limit_panel.h"

#include <fmt/format.h>

#include "engine/atlas.h"

namespace torvane {

LimitPanel::LimitPanel(const Limit& limit, const Atlas& atlas) : limit_(limit) {
  constexpr Vec2 kBox{120, 80};
  const double middle = AddPicture(atlas["pan_4"], {.anchor = kTopLeft})->Width() / 2;
  AddText(limit.timed() ? "time_level" : "moves_level",
          {.at = {middle, 40}, .box = kBox, .size = limit.timed() ? 24 : 34});
  moves_txt_ = AddLabel("", {.at = {middle, 88}, .box = kBox, .size = limit.timed() ? 24 : 26});
  if (limit.timed()) {
    // The colon appears with the first tick.
    moves_txt_->SetText(fmt::format("{} {}", limit.time_cnt() / 60, limit.time_cnt() % 60));
  } else {
    ShowMoves();
  }
}

void LimitPanel::UpdateMoves() {
  ShowMoves();
  Pop(*moves_txt_);
}

void LimitPanel::UpdateTime() {
  moves_txt_->SetText(fmt::format("{}:{:02}", limit_.time_cnt() / 60, limit_.time_cnt() % 60));
  Pop(*moves_txt_);
}

void LimitPanel::ShowMoves() {
  if (!limit_.timed()) moves_txt_->SetNumber(limit_.moves_cnt());
}

}  // namespace torvane
