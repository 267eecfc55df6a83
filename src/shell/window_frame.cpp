/*
 * Assembles a frame from a stretched body, four edges and four corners. The constructor creates
 * the pieces and fixes their anchors, and Fit then places and sizes them for an area, as often as
 * that area changes. FitBody can override the body's area alone, but the next Fit undoes that.
 */
#include "shell/window_frame.h"

#include "shell/config.h"

namespace torvane {
namespace {

// Clockwise from the top left, as fractions of the frame's area.
constexpr std::array<Vec2, 4> kCorners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<const char*, 4> kCornerPictures = {"corn_1", "corn_2", "corn_3", "corn_4"};

constexpr Vec2 kBodyMargin{20, 16};
constexpr Vec2 kEdgeStart{75, 70};  // One unit short of a corner's size, so that no seam opens.

}  // namespace

// The body is added first, so that the edges and corners lie over it.
WindowFrame::WindowFrame()
    : body_(AddPiece("wall_body", {0, 0})),
      left_(AddPiece("wall_left", {0, 0})),
      right_(AddPiece("wall_right", {1, 0})),
      top_(AddPiece("wall_top", {0, 0})),
      bottom_(AddPiece("wall_bottom", {0, 1})) {
  for (std::size_t i = 0; i < corners_.size(); ++i) corners_[i] = AddPiece(kCornerPictures[i], kCorners[i]);
  // AddPiece makes each piece untouchable, so this has to follow it.
  body_->touchable = true;
}

void WindowFrame::Fit(const Rect& area, double scale) {
  const Vec2 margin = kBodyMargin * scale;
  FitBody({area.Corner() + margin, area.Size() - margin * 2});

  const Vec2 start = area.Corner() + kEdgeStart * scale;
  // At scale 1, an area of 716 by 544 gets horizontal edges 566 long and vertical ones 404 long.
  // The area must exceed twice kEdgeStart at the given scale.
  const Vec2 length = area.Size() - kEdgeStart * scale * 2;
  left_->MoveTo({area.x, start.y});
  right_->MoveTo({area.Right(), start.y});
  top_->MoveTo({start.x, area.y});
  bottom_->MoveTo({start.x, area.Bottom()});
  for (Image* side : {left_.get(), right_.get()}) side->SetSize({side->region().Width() * scale, length.y});
  for (Image* side : {top_.get(), bottom_.get()}) side->SetSize({length.x, side->region().Height() * scale});

  for (std::size_t i = 0; i < corners_.size(); ++i) {
    // The same fractions serve as the piece's anchor, so each corner reaches inward from its own
    // corner of the area.
    corners_[i]->MoveTo({area.x + area.width * kCorners[i].x, area.y + area.height * kCorners[i].y});
    corners_[i]->SetScale(scale);
  }
}

void WindowFrame::FitBody(const Rect& area) {
  body_->MoveTo(area.Corner());
  body_->SetSize(area.Size());
}

Ref<Image> WindowFrame::AddPiece(const char* picture, Vec2 anchor) {
  auto piece = Add<Image>(Config::atlas[picture]);
  piece->name = picture;
  piece->touchable = false;
  piece->AnchorAt(anchor);
  return piece;
}

}  // namespace torvane
