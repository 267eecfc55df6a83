#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/atlas.h"
#include "engine/stage.h"
#include "platform/platform.h"
#include "shell/game_data.h"
#include "shell/picture_tables.h"
#include "shell/save_store.h"
#include "shell/social_records.h"
#include "shell/string_table.h"
#include "shell/upgrade_data.h"

namespace torvane {

class AtlasSlots;
class BankScreen;
class BitmapFont;
class FriendData;
class Game;
class LevelScreen;
class MapScreen;
class MenuScreen;
class SpinScreen;
enum class LoginEvent;
struct SocialProfile;

enum class TargetPlatform { kAndroid, kIos };
enum class Language { kRussian = 1, kEnglish = 2 };
enum class Orientation { kLandscape, kPortrait };
enum class ScreenKind { kMenu, kMap, kLevel, kSpin };

// The stage is always this high, and Config::space wide.
inline constexpr int kStageHeight = 640;

// The game's one global state, read and written directly by every screen and service. Reset holds the initial values.
struct Config : PictureTables {
  Config() = delete;

  // Returns every member to its value before start-up, releasing whatever it held.
  static void Reset();

  // The build, the device and the running game.
  static inline TargetPlatform platform;
  static inline int debug;
  static inline Platform* services;
  static inline Stage* stage;
  static inline Random random{0};
  static inline Lifetime lifetime;  // Owns the requests that outlive screens.
  static inline std::string_view NameOfTheSave, NameOfTheSaveData;
  static inline std::optional<SaveStore> my_so, data_so;  // The main store and the data store.

  static Tweens& tweens() { return stage->tweens(); }
  // Milliseconds since the epoch.
  static std::int64_t Now();
  // Whole seconds since such a time; 0 when the clock has been set back before it.
  static std::int64_t SecondsSince(std::int64_t time);
  static void InitSaveName();
  // Starts the social network and the attribution, and builds the common atlas.
  static void InitConfig();

  // The screens, each null while it does not exist.
  static inline Game* main;
  static inline MenuScreen* menu;
  static inline MapScreen* map;
  static inline LevelScreen* lvl;
  static inline SpinScreen* spin;
  static inline BankScreen* bank;
  static inline ScreenKind cur_screen;  // The bank and the upgrade screen leave it as it is.

  // Layout. The first four follow every resize; the others keep their start-up values.
  static inline int ScreenWidth, ScreenHeight;
  static inline int space;
  static inline Orientation orient;
  static inline double DPI;
  static inline int viewX, viewHei, start_x;
  static inline double total_scale;
  static constexpr double wind_scale_land = 0.9, wind_scale_port = 0.6;

  static bool IsPortrait() { return orient == Orientation::kPortrait; }
  static double CenterX() { return space / 2.0; }
  static double Centimetres(int pixels) { return 2.54 * pixels / DPI; }

  // Game data, strings and pictures. A download replaces the first three whole, so keep a copy of the pointer for as
  // long as anything refers into one.
  static inline std::shared_ptr<const GameData> locs;
  static inline std::shared_ptr<const StringTable> lang_ru, lang_en;
  static inline int data_version;
  static inline Language lang;
  static inline std::shared_ptr<const StringTable> strings;
  static inline std::shared_ptr<const AtlasSlots> atlas_xml;
  static inline Atlas atlas;  // The common one.
  static inline std::shared_ptr<const BitmapFont> font;

  static const std::string& Text(std::string_view id) { return (*strings)[id]; }
  static void CreateStrings(Language language);
  static std::string GetDefaultLocs();
  static std::string GetDefaultRu();
  static std::string GetDefaultEn();
  // Checks the three documents, makes them live and writes them to the data store, unflushed. Throws DataError and
  // then changes nothing.
  static void AdoptGameData(const std::string& locs_xml, const std::string& ru_xml, const std::string& en_xml);
  // A screen's own atlas, from a bitmap's name and its descriptor's imagePath.
  static Atlas CreateAtlas(const std::string& bitmap, std::string_view image_path);
  static void RegisterFont();

  // Hearts, coins and boosters; shell/hearts.h, shell/coins.h and shell/booster_stock.h change them.
  static inline int hearts;
  static inline std::int64_t hearts_time;  // From when the next heart is counted.
  static inline bool heartless;            // Unlimited hearts.
  static inline int wasted_hearts;
  static inline int loose_cnt;  // Levels lost since the last win.
  static inline int coins;
  static inline bool buyer;
  static inline std::map<BoosterId, int> buff_start;
  static inline CountTable buff_save;
  static inline int spin_cost, spin_cd;
  static inline bool spin_free;

  // Catches the hearts up with the wall clock and tells the map.
  static void UpdateTime();
  // Sets `spin_free` and returns the seconds until the next free spin.
  static int DecideSpin();

  // Progress. `cur_map`, `rem_map` and `cur_lev` count from 1, `next_step` and the two maxima from 0.
  static inline ProgressTable map_save, map_save_origin;
  static inline int cur_map;  // Shown or played.
  static inline int rem_map;  // The furthest reached.
  static inline int cur_lev;  // To start next.
  static inline int maps_max, levels_max;
  static inline int base_cnt;      // Levels in the maps before the current one.
  static inline int rem_shine;     // Global number of the shown map's furthest open level.
  static inline int next_step;     // Where the marker has yet to walk; -1 for nowhere.
  static inline int cur_result;    // The highest global level number won.
  static inline int finished_lev;  // Global number of the level whose start window opened last.
  static inline int game_cnt;
  static inline bool victory_lev, three_stars_win;
  static inline bool gifted, rated;
  static inline CountTable wall_save, post_save;
  static inline OfferTable pats;

  static ProgressTable CreateMapSaveOrigin();
  // The gates' records, which are first saved when they are first needed.
  static CountTable& WallSave() { return my_so->Bind(key::kWallSave, wall_save); }

  // Sound; see shell/sound.h.
  static inline bool sound, music;
  static constexpr std::string_view fon_mus = "title_fon", map_mus = "map_1";
  static inline std::string_view lev_mus;
  static inline bool from_title;  // The title lets the music that is playing go on.

  // Statistics and the install's identity.
  static inline std::vector<Pocket> pockets;    // Not yet uploaded, newest first.
  static inline std::size_t pockets_delivered;  // In this run.
  static inline int session;
  static inline std::string device_id, device_type, device_lang;
  static inline std::string build_version, build_package;

  static void CreatePocket(std::optional<std::string> level = "default", std::string action = "no action",
                           std::string info = "default");
  static void checkInternetConnection();

  // Remote data and the advert.
  static inline std::optional<Advert> advert_xml;
  static inline int cur_advert;
  static inline Ref<Image> advert_title, advert_splash;  // The banner and its glow.
  static inline Region next_advert;                      // A banner that has arrived and is yet to be placed.
  static inline bool adv_showed;                         // On this visit of the map.
  static inline bool no_ads;

  static void FindAdvert();
  static void PlaceAdvert();
  static void PageLoad(Container& window);

  // The social network: login, friends, scores and invitations.
  static inline std::string fb_id, fb_icon, new_fb_icon;
  static inline Region ava_tex;  // The player's picture.
  static inline std::vector<FriendRow> frs;
  static inline std::vector<Ref<FriendData>> all_friends;  // Who can be invited.
  static inline bool fb_recall;                            // Recall the progress when the player's id arrives.

  static bool IsFb();
  static void loginFacebook();
  static void LogoutFb();
  static void onFacebookEvent(LoginEvent event);
  static void GetMe();
  static void GetMyId();
  static void GetFriends();
  static void GetFriendsServer(const std::vector<SocialProfile>& friends);
  static void AskScore(int level, const std::vector<FriendRow>& friends);
  static void SendFbLevel(int level, int score);
  static void GetAllFriends();
  static void CreateInvite(Container& list);
  static void CleanInviteScroll();
  static void SelectAllInvites(bool selected);
  static void InviteFb();

  // Share posts, and the gift for the first.
  static inline DelayedShare delay_wind;
  static inline bool post_wait, post_gifted;
  static inline std::int64_t post_time;
  static constexpr int post_timer = 86400;

  static void NewPost();
  static void WinPost();
  static void WinPostAfter();

  // Local notifications.
  static void CreateLocalNotif();
  static void CheckLocalNotif();

  // The prototype's upgrades, the level of each, counted from 1, and its currency.
  static inline std::vector<UpgradeData> upgrades;
  static inline std::vector<int> upgrade_save;
  static inline int coins_total;
};

}  // namespace torvane
