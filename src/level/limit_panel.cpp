/*
 * Shows one counter, for moves or for seconds, as the limit's kind demands; the constructor picks
 * which, and the update calls read the limit afresh.
 */
#include "level/limit_panel.h"

#include <fmt/format.h>

#include "engine/atlas.h"

namespace torvane {
namespace {

constexpr Vec2 kBox{120, 80};
constexpr double kCaptionY = 40;
constexpr double kCounterY = 88;

}  // namespace

LimitPanel::LimitPanel(const Limit& limit, const Atlas& atlas) : limit_(limit) {
  // The frame goes in first, so that it lies behind the texts, and its width gives them their
  // middle.
  const double middle = AddPicture(atlas["pan_4"], {.anchor = kTopLeft})->Width() / 2;
  if (limit.timed()) {
    CreateTime(middle);
  } else {
    CreateMoves(middle);
  }
}

void LimitPanel::CreateMoves(double middle) {
  AddText("moves_level", {.at = {middle, kCaptionY}, .box = kBox, .size = 34});
  moves_txt_ = AddLabel("", {.at = {middle, kCounterY}, .box = kBox, .size = 26});
  ShowMoves();
}

void LimitPanel::CreateTime(double middle) {
  AddText("time_level", {.at = {middle, kCaptionY}, .box = kBox, .size = 24});
  // The colon appears with the first tick.
  const int seconds = limit_.time_cnt();
  // 125 seconds start as "2 5" and read "2:04" after the first tick.
  moves_txt_ =
      AddLabel(fmt::format("{} {}", seconds / 60, seconds % 60), {.at = {middle, kCounterY}, .box = kBox, .size = 24});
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
  // On a timed level the label belongs to the clock, so the number of moves must not overwrite it.
  if (!limit_.timed()) moves_txt_->SetNumber(limit_.moves_cnt());
}

}  // namespace torvane
