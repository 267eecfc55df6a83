#include "soak/visits.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/booster_stock.h"
#include "shell/config.h"
#include "shell/game.h"
#include "support/level_play.h"

namespace torvane {
namespace {

using enum BoosterId;
using Play = std::function<void(Rig&)>;

Play Map(int levels_won) {
  return [levels_won](Rig& rig) { rig.PresetProgress(levels_won), rig.OpenMap(); };
}

// A short way to each screen.
const std::map<std::string_view, Play>& ScreenWays() {
  static const std::map<std::string_view, Play> ways = {
      {"title", [](Rig& rig) { rig.Start(); }},
      {"map", Map(6)},
      {"level", [](Rig& rig) { rig.PresetProgress(6), rig.OpenLevel(7); }},
      {"spin", [](Rig& rig) { rig.OpenMap(), rig.Go("from_map_to_spin"); }},
      {"bank", [](Rig& rig) { rig.Preset("coins", "1250"), rig.OpenMap(), rig.Go("from_map_to_bank"); }},
      {"upgrade",
       [](Rig& rig) {
         rig.Preset("coins_total", "12");
         rig.Preset("upgradeSave", "[1,9,10,12,5,7,1,4,3,12,2,26,6]");
         rig.OpenMap();
         rig.Go("from_map_to_upgrade");
       }},
  };
  return ways;
}

Play To(std::string_view screen) { return ScreenWays().at(screen); }

Play Tapping(Play way, std::vector<std::string> controls) {
  return [way = std::move(way), controls = std::move(controls)](Rig& rig) {
    way(rig);
    rig.Wait();
    for (const std::string& control : controls) rig.TapAndWait(control);
  };
}

Play Before(Play setup, Play play) {
  return [setup = std::move(setup), play = std::move(play)](Rig& rig) { setup(rig), play(rig); };
}

void WaitForPostGift(Rig& rig, int hours_ago) {
  rig.Preset("post_wait", "true");
  rig.Preset("post_time", std::to_string(rig.clock.now_ms - hours_ago * 3'600'000LL));
}

void LogIn(Rig& rig) {
  rig.social.logged_in = true;
  rig.Preset("bug_checked", "3");
}

// The map as it greets the winner of a level of the first map.
Play ComeFromWin(int level) {
  return [level](Rig& rig) {
    rig.PresetProgress(level);
    rig.Preset("next_step", std::to_string(level));
    rig.Preset("d15gh", "5");
    rig.Preset("rated", level == 10 ? "-1" : "1");
    rig.OpenMap();
  };
}

Play AtGate(int enter_stars) {
  return [enter_stars](Rig& rig) { TapGate(rig, enter_stars); };
}

void BuyOnMap(Rig& rig) {
  rig.PresetProgress(36);
  rig.OpenMap();
  for (const BoosterData& booster : Config::locs->boosters) {
    while (BoosterCount(booster.id) > 0) ChargeBooster(booster.id);
  }
  rig.Wait();
  rig.TapAndWait("lev_37");
  rig.TapAndWait("buff");
}

// A level with two boosters: the big boom, sold out, and the extra moves, which act at once. The first map's boosters
// are locked before its end.
Play TapInLevel(BoosterId id, int level) {
  return [id, level](Rig& rig) {
    rig.PresetProgress(level - 1);
    rig.Preset("coins", "500");
    rig.Preset("buffSave", R"({"big_boom":-1})");
    rig.OpenMap();
    EditLevel(rig, level, [](LevelData& data) { data.buffs = {kBigBoom, kPlusMove}; });
    rig.OpenLevel(level);
    StartLevel(rig);
    TapBooster(rig, id);
  };
}

void FailWithoutHearts(Rig& rig) {
  rig.Preset("hearts", "2");
  rig.Preset("hearts_time", std::to_string(rig.clock.now_ms));
  rig.Preset("coins", "50");
  rig.PresetProgress(6);
  rig.OpenMap();
  EditLevel(rig, 7, [](LevelData& level) { level.moves_cnt = 1; });
  rig.OpenLevel(7);
  PlayToEnd(rig);
  rig.RunSeconds(2);
  rig.TapAndWait("no_hearts");
}

// The windows that no screen's CreateWindow opens by their kind alone.
const std::map<std::string_view, Play>& WindowWays() {
  static const std::map<std::string_view, Play> ways = {
      {"title/notify_me", [](Rig& rig) { WaitForPostGift(rig, 25), rig.Start(), rig.RunSeconds(2); }},
      {"title/post_offer", Tapping(To("title"), {"POSTGIFT"})},
      {"title/wait_for_post", Before([](Rig& rig) { WaitForPostGift(rig, 5); }, Tapping(To("title"), {"POSTGIFT"}))},
      {"map/action_window", Map(38)},
      {"map/buff_buy", BuyOnMap},
      {"map/buff_info", Tapping(Map(36), {"lev_37", "buff"})},
      {"map/buff_lock", Tapping(Map(0), {"lev_1", "buff"})},
      {"map/buff_unlock", ComeFromWin(3)},
      {"map/gift_window", ComeFromWin(7)},
      {"map/rate_window", ComeFromWin(10)},
      {"map/invite_friends", Before(LogIn, Tapping(To("map"), {"invite_btn"}))},
      {"map/locked_wall", AtGate(45)},
      {"map/unlocked_wall", AtGate(30)},
      {"map/notify_me",
       Before([](Rig& rig) { rig.Preset("coins", "128"); }, Tapping(To("map"), {"heart", "take_unlimited"}))},
      {"map/post_offer", Tapping(To("map"), {"postgift"})},
      {"map/wait_for_post", Before([](Rig& rig) { WaitForPostGift(rig, 5); }, Tapping(To("map"), {"postgift"}))},
      {"map/start_level", Tapping(To("map"), {"lev_7"})},
      {"level/locked buff", TapInLevel(kBigBoom, 10)},
      {"level/buy buff", TapInLevel(kBigBoom, 40)},
      {"level/use_instant_buff", TapInLevel(kPlusMove, 40)},
      {"level/notify_me", Before(TapInLevel(kBigBoom, 40), [](Rig& rig) { rig.Wait(), rig.TapAndWait("buy_buff"); })},
      {"level/got_hearts", Before(FailWithoutHearts, [](Rig& rig) { rig.TapAndWait("buy_heart_coin"); })},
      {"level/invite_friends", Before(LogIn, Before(To("level"),
                                                    [](Rig& rig) {
                                                      rig.Wait();
                                                      Config::lvl->CreateWindow("victory");
                                                      rig.Wait();
                                                      rig.TapAndWait("init_invite");
                                                    }))},
      {"spin/notify_me", Before(To("spin"),
                                [](Rig& rig) {
                                  rig.Tap("box");
                                  rig.RunSeconds(4.3);
                                  rig.TapAndWait("get_btn");
                                })},
      {"bank/notify_me", Tapping(To("bank"), {"take_lot"})},
      {"upgrade/confirmation", Tapping(To("upgrade"), {"buy_0"})},
      {"upgrade/shortage", Tapping(To("upgrade"), {"buy_1"})},
  };
  return ways;
}

// Brings a screen or window of the visit list to the front as the game would; a window that needs nothing but its
// kind is opened by its screen's CreateWindow.
void BringForth(Rig& rig, const std::string& place) {
  if (const auto way = WindowWays().find(place); way != WindowWays().end()) return way->second(rig);
  const std::size_t slash = place.find('/');
  To(place.substr(0, slash))(rig);
  if (slash == std::string::npos) return;
  rig.Wait();
  dynamic_cast<SocialScreen&>(Config::main->FrontScreen()).CreateWindow(place.substr(slash + 1));
}

class VisitList : public testing::TestWithParam<std::string>, public Rig {};

TEST_P(VisitList, NamesOnlyWhatTheGameShows) {
  BringForth(*this, GetParam());
  Wait();
  Visits visits;
  visits.Look();
  std::string seen;
  for (const auto& [name, count] : visits.tally()) seen += name + " ";
  EXPECT_TRUE(visits.tally().contains(GetParam())) << "on the screen: " << seen;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, VisitList, testing::ValuesIn(AllPlaces()), TestName);

}  // namespace
}  // namespace torvane
