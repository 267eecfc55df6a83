#include "board/merges.h"

#include <algorithm>
#include <utility>

#include "board/board_parts.h"

namespace torvane {
namespace {

constexpr double kFlightSeconds = 0.3;

// What a gem, or the merge itself, adds to the charge.
int ChargeOf(int power) { return std::max(power - 3, 0); }

}  // namespace

void Merges::Start(Zone& pivot, const Line& horizontal, const Line& vertical) {
  const bool crossing = !horizontal.empty() && !vertical.empty();
  Unite unite{.pivot = &pivot, .power = static_cast<int>(horizontal.size() + vertical.size()) - (crossing ? 1 : 0)};

  board_.effects.Play(BoardSound::kMerge);
  board_.listener.OnScore(board_.setup.unite_bonus * unite.power, pivot.Position());
  board_.destruction.HitClay(pivot);
  TakeLine(unite, horizontal);
  TakeLine(unite, vertical);
  if (unite.explode > 0) unite.explode += ChargeOf(unite.power);
  combines_.push_back(std::move(unite));
}

// A pivot in both lines adds to the charge twice, but is one special item.
void Merges::TakeLine(Unite& unite, const Line& line) {
  for (auto it = line.rbegin(); it != line.rend(); ++it) {
    Zone& zone = **it;
    if (std::exchange(zone.special, false)) ++unite.spec_cnt;
    unite.explode += ChargeOf(zone.power);
    zone.active = false;
    if (&zone != unite.pivot) TakeGem(unite, zone);
  }
}

void Merges::TakeGem(Unite& unite, Zone& zone) {
  if (zone.type != kColourless) board_.listener.OnGemCollected(zone.type, zone.Position());
  NewGem(unite, std::move(zone.gem));
  unite.buffer.push_back(&zone);
  board_.destruction.HitClay(zone);
}

// A lock can be in two merges at once, and then the first has its gem.
void Merges::NewGem(Unite& unite, Ref<Image> gem) {
  if (!gem) return;
  board_.tweens.Remove(*gem);
  board_.tweens.To(*gem, kFlightSeconds, {.x = unite.pivot->x, .y = unite.pivot->y});
  unite.gems.push_back(std::move(gem));
}

void Merges::Advance() {
  for (auto i = std::ssize(combines_) - 1; i >= 0; --i) {
    Unite& unite = combines_[i];
    // A merge finishes the frame after its last picture has landed and gone, so CleanGems finds none left.
    if (unite.gems.empty()) {
      Finish(unite);
      combines_.erase(combines_.begin() + i);
      board_.cascade.ViewEmpty();
      continue;
    }
    for (auto g = std::ssize(unite.gems) - 1; g >= 0; --g) {
      if (unite.gems[g]->Position() == unite.pivot->Position()) unite.DeleteGem(g);
    }
  }
}

void Merges::Unite::DeleteGem(std::ptrdiff_t i) {
  gems[i]->RemoveFromParent();
  gems.erase(gems.begin() + i);
}

void Merges::Finish(const Unite& unite) {
  Zone& pivot = *unite.pivot;
  for (int i = 0; i < unite.spec_cnt; ++i) board_.listener.OnSpecialItemCollected(pivot.Position());

  if (unite.explode > 0) pivot.explode = unite.explode;
  pivot.AfterUnite(unite.explode > 0 ? kPlainGem : unite.power);
  pivot.active = true;

  for (auto it = unite.buffer.rbegin(); it != unite.buffer.rend(); ++it) {
    (*it)->power = kPlainGem;
    board_.destruction.DestroyCell(**it, {.axis = Axis::kHorizontal, .scored = false, .takes_chaser = true});
  }
  board_.cascade.CheckLast(pivot);
}

}  // namespace torvane
