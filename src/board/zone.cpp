/*
 * Builds a cell's background, gem and cover from its code, and replaces the gem's picture when a
 * merge or a refill changes the gem's traits. The start, hide and show waves share one delay per
 * cell, counted diagonally from the origin, and report their end through the gem's tween.
 */
#include "board/zone.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/layers.h"
#include "shell/picture_tables.h"

namespace torvane {
namespace {

constexpr double kWaveSecondsPerCell = 0.2;
constexpr double kGemLag = 0.5;
constexpr double kGrowSeconds = 0.3;
constexpr double kJumpHeight = 8;

struct CellBuild {
  int lock_power = 1;
  bool special = false;
  bool hold = false;
  bool block = false;
};

// Indexed by CellCode.
constexpr std::array<CellBuild, 9> kBuilds = {{
    {},
    {},
    {.lock_power = 2},
    {.lock_power = 3},
    {.lock_power = 4},
    {.hold = true},
    {.special = true},
    {.special = true, .hold = true},
    {.hold = true, .block = true},
}};

}  // namespace

Zone::Zone(Layers& layers, Cell cell, Cell origin, CellCode code, int kind)
    : cell(cell),
      layers_(layers),
      zone_cnt_((cell.row - origin.row + cell.column - origin.column) * kWaveSecondsPerCell) {
  MoveTo(Vec2{cell.column - origin.column + 0.5, cell.row - origin.row + 0.5} * kCellSize);
  // A hole keeps its position but gets no gem, and exists and hold stay false, which is what
  // IsHole reads.
  if (code == CellCode::kHole) return;

  const CellBuild& build = kBuilds[static_cast<std::size_t>(code)];
  type = kind;
  special = build.special;
  lock_power = build.lock_power;
  hold = build.hold;
  block = build.block;
  exists = active = !hold;

  name = "zone";
  SetRegion(Background());
  CenterPivot();
  SetScale(0);

  gem = layers.MakeGem(traits(), Position());
  gem->SetScale(0);
  // A stone's gem is made but not added to a layer, so gem is not null even though nothing shows.
  if (!block) layers.char_cont->AddChild(gem);

  if (hold) {
    holder = layers.char_cont->Add<Image>(layers.atlas[block ? "block" : "hold"]);
    CentreOn(*holder, Position());
    holder->SetScale(0);
  }
}

// Needs HasClay() to hold beforehand: from 1, lock_power would fall to 0 and Background would
// compute its index from 0 - 1.
bool Zone::AntiStone() {
  --lock_power;
  SetRegion(Background());
  layers_.par_cont->BringToFront(*this);
  return HasClay();
}

void Zone::RemoveHolder() {
  hold = false;
  exists = true;
  if (holder) std::exchange(holder, nullptr)->RemoveFromParent();
}

void Zone::RemoveGem() {
  if (gem) std::exchange(gem, nullptr)->RemoveFromParent();
}

void Zone::RedrawGem() {
  RemoveGem();
  gem = layers_.MakeGem(traits(), Position());
  if (!block) layers_.AddGemAtBottom(gem);
}

void Zone::RecreateGem(int kind, int offset) {
  traits() = {.type = kind};
  RemoveGem();
  // Offset 0 centres the gem half a cell above the board's top edge, offset 2 two and a half cells
  // above.
  gem = layers_.MakeGem(traits(), {x, -(offset + 0.5) * kCellSize});
  layers_.new_gems->AddChildAt(gem, 0);
}

void Zone::AfterUnite(int merge_power) {
  power = merge_power;
  if (type == kColourless) {
    type = 0;
    power = kBigBomb;
  }
  if (power == kChaserGem) type = kColourless;
  RedrawGem();
}

void Zone::PerformFour() {
  power = kLineGem;
  RedrawGem();
}

// Needs a gem. The tweens go first, or a running one could move the gem off the centre again.
void Zone::SeatGem() {
  layers_.tweens.Remove(*gem);
  gem->MoveTo(Position());
}

void Zone::RunStartAnim(std::function<void()> done) {
  Grow(*this, kCellSize, zone_cnt_);
  Grow(*gem, kGemSize, GemDelay()).Then(*this, std::move(done));
  if (holder) Grow(*holder, kCellSize, GemDelay());
}

void Zone::RunGemHide(std::function<void()> done) {
  SeatGem();
  layers_.tweens.To(*gem, kGrowSeconds, {.scale = 0}, {.delay = GemDelay()}).Then(*this, std::move(done));
}

void Zone::RunGemShow(int kind, std::function<void()> done) {
  type = power == kChaserGem ? kColourless : kind;
  RedrawGem();
  gem->SetScale(0);
  Grow(*gem, kGemSize, GemDelay()).Then(*this, std::move(done));
}

void Zone::RunJumpyGem() {
  layers_.tweens.To(*gem, kJumpSeconds / 2, {.y = y - kJumpHeight}, {.ease = Ease::kOut, .repeat = 2, .reverse = true});
}

Tweens::Added Zone::Grow(Image& picture, int size, double delay) {
  return layers_.tweens.To(picture, kGrowSeconds, {.scale = size / picture.region().Width()}, {.delay = delay});
}

// A third layer of clay has no picture of its own and looks like the second.
const Region& Zone::Background() const {
  // With three pictures, lock_power 1 picks index 0, and both 3 and 4 pick index 2.
  return layers_.atlas[PictureTables::bases[std::min<std::size_t>(lock_power, PictureTables::bases.size()) - 1]];
}

// For a cell two rows down and three columns right of the origin, zone_cnt_ is 1.0 and the gem
// starts at 1.5 seconds.
double Zone::GemDelay() const { return zone_cnt_ + kGemLag; }

}  // namespace torvane
