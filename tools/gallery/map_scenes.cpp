/*
 * Builds the scenes of the map from small functions that return closures, so nothing runs until
 * the gallery calls a scene's play. Tapping, Opening, AfterWin and AtGate each make a complete
 * scene, while WithFriends puts a step before another scene and Then puts one after it. Saved
 * values and served files are set first, since opening the map is what starts the game with them.
 * The final list combines these pieces, and two loops add scenes that differ only in a window kind
 * or a map number.
 */
#include "gallery/scenes.h"
#include "shell/booster_stock.h"
#include "shell/config.h"
#include "shell/screens.h"
#include "support/level_play.h"

namespace torvane {
namespace {

using Play = std::function<void(Rig&)>;

void ShowMap(Rig& rig, int levels_won) {
  rig.PresetProgress(levels_won);
  rig.Preset("coins", "128");
  rig.OpenMap();
  rig.Wait();
}

// The map as it greets the winner of a level of the first map.
void ComeFromWin(Rig& rig, int level) {
  // Takes the level just won as the progress, so AfterWin(7) presets seven levels won and a
  // next_step of 7. Only level 10 gets a rated value of -1, which the two rating scenes build on.
  rig.PresetProgress(level);
  rig.Preset("next_step", std::to_string(level));
  rig.Preset("d15gh", "5");
  rig.Preset("rated", level == 10 ? "-1" : "1");
  rig.OpenMap();
  rig.Wait();
}

// The closure copies the control names, because it runs long after this call has returned. They
// are tapped in the given order with a wait after each, so a control may sit in a window that the
// one before it opened. An empty list leaves just the map.
Play Tapping(int levels_won, std::vector<std::string> controls) {
  return [=](Rig& rig) {
    ShowMap(rig, levels_won);
    for (const std::string& control : controls) rig.TapAndWait(control);
  };
}

// Only the pointer is kept, so kind must outlive the scene. The string literals passed here do.
Play Opening(const char* kind) {
  return [kind](Rig& rig) {
    ShowMap(rig, 6);
    Config::map->CreateWindow(kind);
    rig.Wait();
  };
}

// ServeFriends has to come before the game starts, and play is what starts it; the order of the
// two calls matters.
Play WithFriends(Play play) {
  return [play = std::move(play)](Rig& rig) {
    ServeFriends(rig);
    play(rig);
  };
}

Play AfterWin(int level) {
  return [level](Rig& rig) { ComeFromWin(rig, level); };
}

Play AtGate(int enter_stars) {
  return [enter_stars](Rig& rig) {
    TapGate(rig, enter_stars);
    rig.Wait();
  };
}

// Shows the purchase offer by using up the stock of each booster first. The map is opened before
// that, as the loop reads Config::locs. The inner loop ends only because each charge lowers the
// count that BoosterCount returns.
void BuyBooster(Rig& rig) {
  ShowMap(rig, 36);
  for (const BoosterData& booster : Config::locs->boosters) {
    while (BoosterCount(booster.id) > 0) ChargeBooster(booster.id);
  }
  rig.TapAndWait("lev_37");
  rig.TapAndWait("buff");
}

// Puts both start times into the past, counted from the rig's own clock, so the remaining times
// come out the same on each run. 400'000 ms is 6 minutes 40 seconds ago, and 5'000'000 ms is 83
// minutes 20 seconds ago.
void Countdowns(Rig& rig) {
  rig.Preset("hearts", "3");
  rig.Preset("hearts_time", std::to_string(rig.clock.now_ms - 400'000));
  rig.Preset("post_wait", "true");
  rig.Preset("post_time", std::to_string(rig.clock.now_ms - 5'000'000));
  ShowMap(rig, 38);
  rig.TapAndWait("no");
  rig.Wait();
}

// The files must be served before ShowMap, so that they are there when the game asks for them.
void Banner(Rig& rig) {
  rig.http.Serve("data_version.xml", SiteFile("Torvane/config/config_1_5_10/data_version.xml"));
  for (const std::string file : {"banner.png", "page.png"})
    rig.http.Serve(file, SiteFile("Torvane/site/advert/" + file));
  ShowMap(rig, 6);
}

// Runs the whole of play, with its waits, and then taps one more control. Like Opening, it keeps
// only a pointer, so control must be a literal or live as long.
Play Then(Play play, const char* control) {
  return [play = std::move(play), control](Rig& rig) {
    play(rig);
    rig.TapAndWait(control);
  };
}

void ShareGiftPost(Rig& rig) {
  WithFriends(Tapping(6, {"postgift", "gift_post"}))(rig);
  rig.RunSeconds(2);
}

// Holding is switched on before the taps, so it is already in force when fb_login is tapped.
void Busy(Rig& rig) {
  rig.social.holding = true;
  Tapping(6, {"settings", "fb_login"})(rig);
}

}  // namespace

std::vector<Scene> MapScenes() {
  std::vector<Scene> scenes = {{"map_new_game", Tapping(0, {})},
                               {"map_countdowns", Countdowns},
                               {"map_friends", WithFriends(Tapping(6, {}))},
                               {"map_banner", Banner},
                               {"map_busy", Busy},
                               {"map_start_level", Tapping(24, {"lev_24"})},
                               {"map_start_scores", WithFriends(Tapping(6, {"lev_7"}))},
                               {"map_no_permission", Tapping(6, {"lev_8"})},
                               {"map_locked_wall", AtGate(45)},
                               {"map_unlocked_wall", AtGate(30)},
                               {"map_hearts", Tapping(6, {"heart"})},
                               {"map_notice", Tapping(6, {"heart", "take_unlimited"})},
                               {"map_buff_info", Tapping(36, {"lev_37", "buff"})},
                               {"map_buff_lock", Tapping(0, {"lev_1", "buff"})},
                               {"map_buff_buy", BuyBooster},
                               {"map_buff_unlock", AfterWin(3)},
                               {"map_gift", AfterWin(7)},
                               {"map_rate_ask", AfterWin(10)},
                               {"map_rate_chosen", Then(AfterWin(10), "rate_star_3")},
                               {"map_settings", Tapping(6, {"settings"})},
                               {"map_action", Tapping(38, {})},
                               {"map_advert", Then(Banner, "advert")},
                               {"map_invite", WithFriends(Tapping(6, {"invite_btn"}))},
                               {"map_post_offer", Tapping(6, {"postgift"})},
                               {"map_post_success", ShareGiftPost},
                               {"map_wait_for_post", Then(Countdowns, "postgift")}};
  for (const char* kind : {"share_offer", "share_offer_after", "fb_info", "need_fb", "progress_upgraded", "post_fail",
                           "login_success", "login_fail", "login_cancel", "logout"}) {
    scenes.push_back({std::string("map_") + kind, Opening(kind)});
  }
  // The progress grows by 68 a map, which moves the last won level onto the next map and further
  // along it: map 0 gives 9, map 1 gives 77 and map 5 gives 349.
  for (int map = 0; map < 6; ++map) {
    scenes.push_back({"map_island_" + std::to_string(map + 1), Tapping(60 * map + 9 + 8 * map, {})});
  }
  return scenes;
}

}  // namespace torvane
