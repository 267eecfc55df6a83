/*
 * Keeps three pulsing copies of a move's gems on the board, hidden until the idle count is full.
 * ShowCombo adds to tip_gems_ without clearing it, so DestroyShowCombo has to come first when the
 * move changes.
 */
#include "board/hints.h"

#include "board/board_parts.h"

namespace torvane {
namespace {

constexpr int kIdleFrames = 180;
constexpr double kGlowSeconds = 0.5;

}  // namespace

void Hints::ShowCombo(const Move& move) {
  for (const Cell cell : {move.waiting[0], move.waiting[1], move.source}) {
    const Zone& zone = board_.grid[cell];
    const Ref<Image>& glow = tip_gems_.emplace_back(board_.layers.MakeGem(zone.traits(), zone.Position()));
    glow->name = "tip";
    glow->blend = Blend::kAdditive;
    glow->visible = false;
    board_.layers.char_cont->AddChild(glow);
    board_.tweens.To(*glow, kGlowSeconds, {.alpha = 0}, {.repeat = kForever, .reverse = true});
  }
}

void Hints::DestroyShowCombo() {
  for (const Ref<Image>& glow : tip_gems_) glow->RemoveFromParent();
  tip_gems_.clear();
}

void Hints::ShowTips() {
  if (board_.listener.HoldsHintsBack()) return;
  for (const Ref<Image>& glow : tip_gems_) glow->visible = true;
}

void Hints::HideTips() {
  RestartWait(0);
  for (const Ref<Image>& glow : tip_gems_) glow->visible = false;
}

void Hints::CountIdleFrame() {
  if (tip_cnt_ < kIdleFrames) {
    ++tip_cnt_;
  } else {
    // Repeats on further idle frames, so a hint that the listener held back appears once it is let
    // through. After RestartWait(300) the count takes 480 frames to get here.
    ShowTips();
  }
}

}  // namespace torvane
