/*
 * Sets up a picture and a text panel beside it, and queues the tweens for both, opening and
 * closing, as soon as it is constructed. The pieces of each side sit in a panel of their own, so
 * that one move or scale carries them together. The tweens only shrink the panels to nothing;
 * DestroyInfoWindow takes them off the stage.
 */
#include "prototype/info_window.h"

#include <utility>

#include "shell/config.h"

namespace torvane {
namespace {

// Leaves the group turning about its centre.
void PlaceCorner(Container& group, Vec2 corner) {
  // Pivot and place both come from the group's size, so its children must be added first.
  group.CenterPivot();
  group.MoveTo(corner + group.Size() / 2);
}

}  // namespace

InfoWindow::InfoWindow(Container& stager, Ref<Clip> avatar, Ref<Image> avatar_back, Ref<Image> message_back,
                       std::string_view message)
    : ava(std::move(avatar)),
      ava_back(std::move(avatar_back)),
      mes_back(std::move(message_back)),
      mes_cont(stager.Add<Panel>()),
      ava_cont(stager.Add<Panel>()) {
  ava_cont->AddChild(ava_back);
  ava_cont->AddChild(ava);
  ava->CenterPivot();
  ava->MoveTo(ava_back->Bounds().Center());
  ava->Play();
  PlaceCorner(*ava_cont, {780, 15});
  PlayAvatar();

  mes_cont->AddChild(mes_back);
  mes = mes_cont->AddLabel(
      message, {.at = mes_back->Bounds().Corner() + Vec2{10, 10}, .box = {260, 100}, .size = 22, .anchor = kTopLeft});
  PlaceCorner(*mes_cont, {480, 15});
  PlayMessage();
}

void InfoWindow::DestroyInfoWindow() {
  // A null `ava_cont` marks a window already destroyed, which makes a second call harmless.
  if (!ava_cont) return;
  std::exchange(ava_cont, nullptr)->RemoveFromParent();
  std::exchange(mes_cont, nullptr)->RemoveFromParent();
  ava = nullptr;
  ava_back = mes_back = nullptr;
  mes = nullptr;
}

void InfoWindow::PlayAvatar() {
  Tweens& tweens = Config::tweens();
  // With `secs` at 6, it overshoots to 1.1 by 0.35 s, settles by 0.5 s, swells again from 5.5 s
  // and is gone at 6 s.
  ava_cont->SetScale(0);
  tweens.To(*ava_cont, 0.35, {.scale = 1.1});
  tweens.To(*ava_cont, 0.15, {.scale = 1}, {.delay = 0.35});
  tweens.To(*ava_cont, 0.15, {.scale = 1.1}, {.delay = secs - 0.5});
  tweens.To(*ava_cont, 0.35, {.scale = 0}, {.delay = secs - 0.35});
}

void InfoWindow::PlayMessage() {
  Tweens& tweens = Config::tweens();
  // Read before the move below, since this is where the panel must arrive; it therefore has to be
  // placed already.
  const Vec2 place = mes_cont->Position();
  const Vec2 start = place + Vec2{220, -50};
  mes_cont->MoveTo(start);
  mes_cont->SetScale(0);
  tweens.To(*mes_cont, 0.5, {.x = place.x, .y = place.y, .scale_x = 1.1, .scale_y = 0.9}, {.delay = 0.2});
  tweens.To(*mes_cont, 0.2, {.scale = 1}, {.delay = 0.7});
  // Goes back to its starting point and ends at 5.9 s, just before the avatar.
  tweens.To(*mes_cont, 0.5, {.x = start.x, .y = start.y, .scale = 0}, {.delay = secs - 0.6});
}

}  // namespace torvane
