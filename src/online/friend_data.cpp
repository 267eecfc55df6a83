#include "online/friend_data.h"

#include "online/friend_name.h"
#include "platform/picture_loader.h"
#include "shell/config.h"

namespace torvane {
namespace {

// The social network's pictures are 50 pixels square; any other is brought to the size that those have here.
constexpr double kPictureSide = 50 * 1.2;
constexpr double kNameSize = 31;

}  // namespace

FriendData::FriendData(std::string id, std::string fr_name, std::string ava)
    : id(std::move(id)), fr_name(std::move(fr_name)), ava(std::move(ava)) {
  back_ = AddPicture("invite_tab", {.anchor = kTopLeft, .name = "fr_select"});
  const Vec2 size = back_->Size();
  // The name ends a little short of the check mark, so that a long one never runs into it. It may take the row's
  // height, which holds two lines even at the size below which no name is drawn on the narrowest stages.
  constexpr double kCheckX = 65;
  constexpr double kGap = 10;
  name_ = AddLabel(this->fr_name, {.at = {size.x - 175, size.y / 2},
                                   .box = {175 - kCheckX - kGap, size.y},
                                   .size = kNameSize,
                                   .align = Align::kLeft,
                                   .anchor = {0, 0.5}});
  ok_sign_ = AddPicture("ok_sign", {.at = {size.x - kCheckX, 24}, .anchor = kTopLeft});
  LoadAva();
}

void FriendData::FitName(double smallest_size) {
  torvane::FitName(*name_, fr_name, {.size = kNameSize, .smallest_size = smallest_size});
}

void FriendData::LoadAva() {
  Config::services->pictures.Load(ava, *this, [this](auto texture) {
    AddPicture(Region(std::move(texture)), {.at = {12, back_->Height() / 2 - 1}, .anchor = {0, 0.5}})
        ->SetSize({kPictureSide, kPictureSide});
  });
}

}  // namespace torvane
