/*
 * Fits the board and both panels onto the stage and slides the panels in. The board's scale is
 * settled first, the panels shrink into what it leaves, and the board is then centred between
 * them. MoveConts takes the positions it finds as the places of rest, so AlignLevel must have run
 * before it.
 */
#include "level/level_layout.h"

#include <algorithm>

#include "board/board.h"
#include "level/left_panel.h"
#include "level/right_panel.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kSmallScreenCentimetres = 6;
constexpr double kShareAcross = 0.9;  // Of the stage's short side, for the board on a small screen.
constexpr double kShareAlong = 0.7;   // Of its long side at most, on any screen, or the panels would have no room.
constexpr double kGap = 30;           // Left around the board by panels that have had to shrink.
constexpr double kSlideSeconds = 1;

bool IsSmallScreen() {
  return Config::Centimetres(std::min(Config::ScreenWidth, Config::ScreenHeight)) <= kSmallScreenCentimetres;
}

void AlignLandscape(Board& board, LeftPanel& left, RightPanel& right) {
  const double space = Config::space;
  // On a small screen a board 800 high on a stage 1000 high would want 0.9 * 1000 / 800 = 1.125.
  const double wanted = IsSmallScreen() ? kShareAcross * kStageHeight / board.Size().y : 1;
  const double board_scale = std::min(wanted, kShareAlong * space / board.Size().x);
  const Vec2 size = board.Size() * board_scale;

  const double left_width = left.RebuildContLeft().x;
  const double panels = left_width + RightPanel::kThickness;
  // With a space of 1000, a board 600 wide and panels of 500 together, the scale is (1000 - 600 -
  // 30) / 500 = 0.74.
  const double scale = std::min(1.0, (space - size.x - kGap) / panels);
  left.MoveTo({0, 0});
  left.SetScale(scale);
  left.UpdateTab();
  right.SetScale(scale);
  right.RebuildContRight();

  // Half of the width left over goes on each side of the board; in the example above that is 15.
  board.Place({left_width * scale + (space - panels * scale - size.x) / 2, (kStageHeight - size.y) / 2}, board_scale);
}

void AlignPortrait(Board& board, LeftPanel& top, RightPanel& bottom) {
  const double space = Config::space;
  const double wanted = IsSmallScreen() ? kShareAcross * space / board.Size().x : space / kStageHeight;
  const double board_scale = std::min(wanted, kShareAlong * kStageHeight / board.Size().y);
  const Vec2 size = board.Size() * board_scale;

  const Vec2 bar = top.RebuildContLeft();
  const double bars = bar.y + RightPanel::kThickness;
  // The gap is set aside only when the bars have to shrink.
  const double scale = bars + size.y > kStageHeight ? (kStageHeight - size.y - kGap) / bars : 1;
  top.SetScale(std::min(scale, space / bar.x));
  top.MoveTo({(space - bar.x * top.scale_x) / 2, 0});
  bottom.SetScale(std::min(scale, space / RightPanel::kMinLength));
  bottom.RebuildContRight();

  // Each bar may be narrowed further to fit the stage's width, so the two scales can differ and
  // each edge uses its own.
  const double room_top = bar.y * top.scale_y;
  const double room_bottom = kStageHeight - RightPanel::kThickness * bottom.scale_y;
  board.Place({(space - size.x) / 2, (room_top + room_bottom - size.y) / 2}, board_scale);
}

// `side` is -1 for the panel at the left or top, and 1 for the other.
void SlideIn(Container& panel, int side) {
  const Vec2 rest = panel.Position();
  panel.visible = true;
  panel.MoveTo(rest + (Config::IsPortrait() ? Vec2{0, panel.Height()} : Vec2{panel.Width(), 0}) * side);
  Config::tweens().To(panel, kSlideSeconds, {.x = rest.x, .y = rest.y});
}

}  // namespace

void AlignLevel(Board& board, LeftPanel& cont_left, RightPanel& cont_right) {
  // A slide still running would go on moving the panel towards its old place.
  Config::tweens().Remove(cont_left);
  Config::tweens().Remove(cont_right);
  // The right panel hangs from the stage's bottom right corner in both orientations.
  cont_right.MoveTo({Config::space, kStageHeight});
  (Config::IsPortrait() ? AlignPortrait : AlignLandscape)(board, cont_left, cont_right);
}

void MoveConts(LeftPanel& cont_left, RightPanel& cont_right) {
  SlideIn(cont_left, -1);
  SlideIn(cont_right, 1);
}

}  // namespace torvane
