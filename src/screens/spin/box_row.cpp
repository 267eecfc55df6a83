#include "screens/spin/box_row.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr int kBoxCount = 3;
constexpr double kBoxStep = 180;
constexpr double kRise = 70;

}  // namespace

BoxRow::BoxRow(const Atlas& atlas, const ParticleConfig& fountain) {
  for (int place = kBoxCount - 1; place >= 0; --place) {
    const auto& box = boxes_.emplace_back(Add<GiftBox>(atlas, fountain));
    box->MoveTo({place * kBoxStep, Config::random.Between(-12, 12)});
    box->rotation = Config::random.Between(-0.06, 0.06);
  }
  // The lids reach as far above the origin as the boxes below it, so half the height is where the boxes stand.
  const Rect rest = LocalBounds();
  SetPivot({rest.Center().x, rest.height / 2});
  rest_width_ = rest.width;
}

void BoxRow::AlignUI() {
  MoveTo({Config::CenterX(), 500});
  SetScale(Config::IsPortrait() ? std::min(1.0, 0.8 * Config::space / rest_width_) : 1);
}

void BoxRow::Choose(const DisplayObject& picture, const GiftData& gift) {
  touchable = false;
  aim_box_ = std::ranges::find_if(boxes_, [&](const auto& box) { return picture.IsWithin(*box); })->get();
  aim_box_->CreateGift(gift);
}

void BoxRow::Raise(std::function<void()> on_raised) {
  Config::tweens()
      .To(*aim_box_, 0.3, {.y = aim_box_->y - kRise, .scale = 1}, {.ease = Ease::kInBack})
      .Then(*this, std::move(on_raised));
}

// From left to right, each passed-over box holds the demo prize with a chance of one in the boxes still to open, so
// exactly one of them holds it and either is as likely.
void BoxRow::OpenOthers(const DailySpinData& tables) {
  Random& random = Config::random;
  int still_closed = kBoxCount - 1;
  bool demo_placed = false;
  for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box) {
    if (box->get() == aim_box_) continue;
    const bool demo = !demo_placed && random.Next() < 1.0 / still_closed;
    demo_placed = demo_placed || demo;
    (*box)->CreateGift(demo ? GetGiftDemo(tables, random) : GetGift(tables.prize, random));
    (*box)->Open(GiftBox::Flourish::kPlain);
    --still_closed;
  }
}

void BoxRow::Recover(std::function<void()> on_recovered) {
  for (const auto& box : boxes_) {
    if (box.get() != aim_box_) box->Recover();
  }
  aim_box_->Recover([this, on_recovered = std::move(on_recovered)] {
    touchable = true;
    on_recovered();
  });
  Config::tweens().To(*aim_box_, 0.4, {.y = aim_box_->y + kRise, .scale = GiftBox::kRestScale},
                      {.ease = Ease::kInBack});
}

Vec2 BoxRow::AimPoint() const {
  const Vec2 point = LocalToStage(aim_box_->Position() + Vec2{65, 100});
  return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace torvane
