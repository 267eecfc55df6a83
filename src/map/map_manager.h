#pragma once

#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {

class MapManager final : public MapScreen {
 public:
  void InitMap() override { Listen(); }
  void ShowHeartsClock(int) override {}
  void ShowFullHearts() override {}
  void ShowCoins() override {}
  void CreatePostTime() override {}
  void SetFbConnected(bool) override {}
  void CreatePlayerAva() override {}
  void CreateFriends(const std::vector<SocialProfile>&) override {}
  void FriendsData(const std::vector<int>&) override {}
  void CleanLoginMap() override {}
  void CreateWindow(std::string_view) override {}
};

}  // namespace torvane
