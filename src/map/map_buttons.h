#pragma once

#include <optional>

#include "online/post_gift.h"
#include "shell/panel.h"

namespace torvane {

// The buttons along the map's edges: settings, daily spin and post gift at the bottom right, invitations at the left.
class MapButtons : public Panel {
 public:
  MapButtons();

  // Also lays out the advert banner, if one lies on the map, which takes its measure from the invite button.
  void AlignUI();
  // The banner and its glow have just been laid on the map. They are this map's to lay out until it goes, also when an
  // answer of the server withdraws them meanwhile, which only keeps them from later visits.
  void TakeAdvert(Ref<Image> banner, Ref<Image> splash);
  // Where the banner on the map takes taps, at the height of its pulse.
  std::optional<Rect> AdvertReach() const;

  const PostGift::View& post_view() const { return post_view_; }

 private:
  void SizeAdvert() const;

  Ref<Panel> cont_right_;
  Ref<Image> invite_button_;
  Ref<Image> banner_;
  Ref<Image> splash_;
  PostGift::View post_view_;
};

// The scale of these buttons, and of the timed offers' icon, in the current orientation.
double MapButtonScale();

}  // namespace torvane
