#pragma once

#include <functional>
#include <vector>

#include "shell/screen.h"
#include "shell/social_records.h"

namespace torvane {

struct SocialProfile;

// What the root and the services call of each screen. The root adds a screen to the stage and publishes it in Config
// before its Init, and frees it with all that it holds after its teardown. So a teardown has only to let go of what the
// screen shares with others: the invitation rows in its windows and, on the map, the advert and the friends' pictures.

class MenuScreen : public SocialScreen {
 public:
  virtual void InitMenu() = 0;
  virtual void DestroyMenu() { TearDown(); }

  virtual void HideLoginButtons() = 0;
  // A gift post was shared: its countdown starts.
  virtual void CreatePostTime() = 0;

 protected:
  using SocialScreen::SocialScreen;
};

class MapScreen : public SocialScreen {
 public:
  virtual void InitMap() = 0;
  virtual void DestroyMap() { TearDown(); }

  // The hearts have caught up with the wall clock, and the next is so many seconds away.
  virtual void ShowHeartsClock(int heart_cd_remain) = 0;
  // The hearts were refilled or made unlimited.
  virtual void ShowFullHearts() = 0;
  virtual void ShowCoins() = 0;
  // The advert banner has just been laid on the map.
  virtual void SizeAdvert() {}

  virtual void CreatePostTime() = 0;
  // Starts or stops asking for the friends and the player's picture.
  virtual void SetFbConnected(bool connected) = 0;
  // The address of the player's picture has arrived in Config::new_fb_icon.
  virtual void CreatePlayerAva() = 0;
  virtual void CreateFriends(const std::vector<SocialProfile>& friends) = 0;
  // The friends' highest levels, by their position in Config::frs. There may be fewer or more.
  virtual void FriendsData(const std::vector<int>& max_levels) = 0;
  virtual void CleanLoginMap() = 0;

 protected:
  using SocialScreen::SocialScreen;
};

class LevelScreen : public SocialScreen {
 public:
  // Both count from 1.
  virtual void InitLevel(int level, int map) = 0;
  virtual void EraseLevel() { TearDown(); }

 protected:
  using SocialScreen::SocialScreen;
};

class SpinScreen : public Screen {
 public:
  virtual void InitSpin() = 0;
  virtual void EraseSpin() { TearDown(); }

 protected:
  using Screen::Screen;
};

class BankScreen : public Screen {
 public:
  enum class Mode { kFullScreen, kIsolate };

  // An isolated bank lies over another screen, whose price is `lack` coins short.
  virtual void InitBank(Mode mode, int lack) = 0;
  virtual void EraseBank() { TearDown(); }

 protected:
  using Screen::Screen;
};

class UpgradeScreen : public Screen {
 public:
  virtual void InitUpgrade() = 0;
  virtual void EraseUpgrade() { TearDown(); }

 protected:
  using Screen::Screen;
};

struct ScreenFactories {
  std::function<Ref<MenuScreen>()> menu;
  std::function<Ref<MapScreen>()> map;
  std::function<Ref<LevelScreen>()> level;
  std::function<Ref<SpinScreen>()> spin;
  std::function<Ref<BankScreen>()> bank;
  std::function<Ref<UpgradeScreen>()> upgrade;
};

}  // namespace torvane
