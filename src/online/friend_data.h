#pragma once

#include <string>

#include "shell/panel.h"

namespace torvane {

// How far apart the invitation list lays its rows, across and down.
inline constexpr Vec2 kInviteRowPitch{290, 90};

// A row of the invitation list: a friend who does not play yet. Its background, "fr_select", is the one part that
// takes touches.
class FriendData : public Panel {
 public:
  FriendData(std::string id, std::string fr_name, std::string ava);

  // Shows the name no smaller than that size, in the row's units, and cut short where need be.
  void FitName(double smallest_size);

  void SetSelect(bool select) { ok_sign_->visible = select; }
  bool selected() const { return ok_sign_->visible; }
  // Does nothing, and nothing calls it: a closing window only takes its rows out of its list, and they stay in
  // Config::all_friends until the next answer that names any invitable friend replaces them all.
  void EraseFriend() {}

  const std::string id;
  const std::string fr_name;
  const std::string ava;  // The picture's address.

 private:
  void LoadAva();

  Ref<Image> back_;
  Ref<TextField> name_;
  Ref<Image> ok_sign_;
};

}  // namespace torvane
