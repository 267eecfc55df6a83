#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/map_friends.h"
#include "map/map_scroller.h"
#include "map/shown_map.h"
#include "online/post_gift.h"
#include "shell/countdown.h"
#include "shell/screens.h"

namespace torvane {

class CoinCounter;
class HeartsDisplay;
class MapButtons;
class MapView;
class PlayerMarker;
class TiledImage;
class TimedOffers;

// One visit to the world map. Its windows, and the operations that open them, are in map_dialogs/.
class MapManager final : public MapScreen {
 public:
  MapManager();

  void InitMap() override;
  void DestroyMap() override;
  void AlignUI() override;
  void RefreshText() override;

  void CreateWindow(std::string_view kind) override;
  void CreateBlock(std::string_view text_id) override;
  void RemoveBlock() override;

  void ShowHeartsClock(int heart_cd_remain) override;
  void ShowFullHearts() override;
  void ShowCoins() override;
  void SizeAdvert() override;
  void CreatePostTime() override { post_gift_->CreatePostTime(); }

  void SetFbConnected(bool connected) override { friends_->fb_connected = connected; }
  void CreatePlayerAva() override { friends_->CreatePlayerAva(); }
  void CreateFriends(const std::vector<SocialProfile>& friends) override { friends_->CreateFriends(friends); }
  void FriendsData(const std::vector<int>& max_levels) override { friends_->FriendsData(max_levels); }
  void CleanLoginMap() override { friends_->CleanLoginMap(); }

  // Something has been granted: shows the new stock, and half a second later the notice, if there is one.
  void RunReward(std::optional<InfoNotify> notice);
  // Starts the transition of that step; from now on the map neither reacts nor counts.
  void Leave(std::string_view step);
  // Builds the screen anew on the map of that number, from 1.
  void GoToMap(int number);

  const ShownMap& shown() const { return shown_; }
  MapView& cont() const { return *cont_; }
  PlayerMarker& player_icon() const { return *player_icon_; }
  TimedOffers& offers() const { return *offers_; }

  std::string post_desc_id;  // The caption of the share offer opened last.

 private:
  void AddScenery();
  void AddDisplays();
  void AddMapKeys();
  void HookWindows();
  void AlignUI(bool first);
  // What takes taps above the map: the buttons, the displays and the advert banner.
  std::vector<Rect> Buttons() const;
  // No open level's tag is to lie under a button wherever the map goes, as the button would take the tap meant for it.
  void WidenForTags();
  // Nor, where the map opens, the tag of its level.
  void UncoverShownTag(bool glide);

  void Framer() override;
  void onTouch(const Touch& touch) override;
  void HandleTouch(const Touch& touch);

  void AddWindowControls();
  void TapLevel(int level);
  void RunEntryOffers();

  const ShownMap shown_;
  Ref<TiledImage> table_;
  Ref<MapView> cont_;
  Ref<PlayerMarker> player_icon_;
  Ref<MapButtons> buttons_;
  Ref<TimedOffers> offers_;
  Ref<HeartsDisplay> hearts_;
  Ref<CoinCounter> coins_;
  std::optional<MapScroller> scroller_;
  std::optional<MapFriends> friends_;
  std::optional<PostGift> post_gift_;

  ControlTable map_keys_;  // By the first three letters of a name. They act while no window is open.
  NoticeDelay notice_delay_;
  FrameCounter tick_cnt_;  // One for both countdowns, which so step half a second apart.
};

}  // namespace torvane
