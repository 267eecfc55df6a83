#pragma once

#include <vector>

#include "engine/image.h"
#include "engine/lifetime.h"
#include "map/shown_map.h"
#include "shell/countdown.h"
#include "shell/social_records.h"

namespace torvane {

class MapView;
class PlayerMarker;
struct SocialProfile;

// The social side of one visit: asks for the friends and the player's picture until they come, and puts the pictures
// on the map. Pictures that arrive after the visit are still kept in Config, for the score panels.
class MapFriends {
 public:
  MapFriends(const ShownMap& shown, MapView& cont, PlayerMarker& marker);

  // Once a frame.
  void Poll();

  // The answers, as MapScreen describes them.
  void CreatePlayerAva();
  void CreateFriends(const std::vector<SocialProfile>& friends);
  void FriendsData(const std::vector<int>& max_levels);
  void CleanLoginMap();

  // Takes the friends' pictures and their frames off the map.
  void RemovePictures();

  bool fb_connected;

 private:
  void LoadPicture(std::size_t index);
  void Place(const FriendRow& row);

  const ShownMap& shown_;
  MapView& cont_;
  PlayerMarker& marker_;
  std::vector<Ref<Image>> fr_backs_;

  bool starter_;  // The first requests are still to be made.
  bool fr_received_ = false;
  bool ava_received_ = false;
  FrameCounter start_cnt_{.max = 10};
  FrameCounter fr_cnt_{.max = 120};
  FrameCounter ava_cnt_{.max = 120};
  Lifetime visit_;
};

}  // namespace torvane
