#pragma once

#include "online/post_gift.h"
#include "shell/panel.h"

namespace torvane {

// The buttons along the map's edges: settings, daily spin and post gift at the bottom right, invitations at the left.
class MapButtons : public Panel {
 public:
  MapButtons();

  // Also sizes the advert banner, which takes its measure from the invite button.
  void AlignUI();

  const PostGift::View& post_view() const { return post_view_; }

 private:
  void AlignAdvert() const;

  Ref<Panel> cont_right_;
  Ref<Image> invite_button_;
  PostGift::View post_view_;
};

// The scale of these buttons, and of the timed offers' icon, in the current orientation.
double MapButtonScale();

}  // namespace torvane
