/*
 * Asks for the player's picture and the friends, and sets the friends' pictures on the map. Poll
 * repeats a request until its answer is in. CreateFriends rebuilds Config::frs and asks the server
 * for levels, and FriendsData stores those by position and loads the pictures. The picture
 * callbacks can outlive this object, so they use its members only after finding visit_ alive.
 */
#include "map/map_friends.h"

#include <algorithm>
#include <utility>

#include "map/map_view.h"
#include "map/player_marker.h"
#include "platform/picture_loader.h"
#include "platform/social_network.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr Vec2 kPictureSize{50, 50};

}  // namespace

MapFriends::MapFriends(const ShownMap& shown, MapView& cont, PlayerMarker& marker)
    : fb_connected(Config::IsFb()), shown_(shown), cont_(cont), marker_(marker), starter_(fb_connected) {
  if (fb_connected && Config::ava_tex) marker.ShowAva(Config::ava_tex);
}

void MapFriends::Poll() {
  if (!fb_connected) return;
  if (!starter_) {
    if (!fr_received_ && fr_cnt_.Tick()) Config::GetFriends();
    if (!ava_received_ && ava_cnt_.Tick()) Config::GetMe();
  } else if (start_cnt_.Tick()) {
    starter_ = false;
    Config::GetFriends();
    if (!Config::ava_tex) Config::GetMe();
  }
}

void MapFriends::CreatePlayerAva() {
  ava_received_ = true;
  if (Config::ava_tex) return marker_.ShowAva(Config::ava_tex);
  const auto onIconComplete = [this, visit = Owner(visit_), url = Config::new_fb_icon](auto texture) {
    if (!Config::IsFb()) return;
    Config::ava_tex = Region(std::move(texture));
    // The url was captured with the request, so fb_icon names the picture that was really loaded,
    // even if new_fb_icon has changed since.
    Config::my_so->Write(key::kFbIcon, Config::fb_icon = url);
    Config::my_so->Flush();
    if (visit.IsAlive()) marker_.ShowAva(Config::ava_tex);
  };
  Config::services->pictures.Load(Config::new_fb_icon, Config::lifetime, onIconComplete);
}

void MapFriends::CreateFriends(const std::vector<SocialProfile>& friends) {
  // A repeated request can bring a second answer; it stops here, or the rows would be cleared and
  // loaded again.
  if (std::exchange(fr_received_, true)) return;
  // This finds the pictures through the rows, so it has to run before they are cleared.
  RemovePictures();
  Config::frs.clear();
  for (const SocialProfile& profile : friends) {
    Config::frs.push_back({.id = profile.id, .name = profile.name, .picture_url = profile.picture_url});
  }
  Config::GetFriendsServer(friends);
}

void MapFriends::FriendsData(const std::vector<int>& max_levels) {
  for (std::size_t index = Config::frs.size(); index-- > 0;) {
    // Levels match friends by position. With three friends and two levels, the third keeps the
    // level it had, but its picture is loaded all the same.
    if (index < max_levels.size()) Config::frs[index].max_level = max_levels[index];
    LoadPicture(index);
  }
  Config::GetAllFriends();
}

void MapFriends::CleanLoginMap() {
  RemovePictures();
  marker_.RemoveAva();
  Config::ava_tex = {};
}

void MapFriends::RemovePictures() {
  for (const FriendRow& row : Config::frs) {
    if (row.picture) row.picture->RemoveFromParent();
  }
  for (const auto& frame : std::exchange(fr_backs_, {})) frame->RemoveFromParent();
}

void MapFriends::LoadPicture(std::size_t index) {
  const auto onComplete = [this, visit = Owner(visit_), index, id = Config::frs[index].id](auto texture) {
    // The list may have been rebuilt during the load, so the row at this index must still have the
    // same id.
    if (index >= Config::frs.size() || Config::frs[index].id != id) return;
    FriendRow& row = Config::frs[index];
    if (!row.picture) row.picture = std::make_shared<Image>(Region(std::move(texture)));
    if (visit.IsAlive()) Place(row);
  };
  Config::services->pictures.Load(Config::frs[index].picture_url, Config::lifetime, onComplete);
}

// A friend stands above the level after their highest, or above the map's last.
void MapFriends::Place(const FriendRow& row) {
  // With base_cnt 20 and 15 levels, highest levels 21 to 35 belong here. A 25 gives index 5, while
  // a 35 would give 15 and is held to 14. A picture that already has a parent is left alone, so it
  // gets no second frame.
  const bool on_this_map = row.max_level > shown_.base_cnt && row.max_level <= shown_.base_cnt + shown_.map_levs();
  if (!fb_connected || !on_this_map || row.picture->Parent()) return;
  const int next = std::min(row.max_level - shown_.base_cnt, shown_.map_levs() - 1);
  const Vec2 corner = shown_.PlaceOf(next) + Vec2{-kPictureSize.x / 2, -100};

  row.picture->SetSize(kPictureSize);
  row.picture->MoveTo(corner);
  row.picture->touchable = false;
  cont_.AddChild(row.picture);
  fr_backs_.push_back(cont_.AddPicture(cont_.atlas["fr_sign"], {.at = corner - Vec2{6, 5}, .anchor = kTopLeft}));
}

}  // namespace torvane
