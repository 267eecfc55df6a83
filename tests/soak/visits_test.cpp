#include "soak/visits.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "shell/booster_stock.h"
#include "shell/config.h"
#include "shell/game.h"
#include "support/level_play.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

using enum BoosterId;
using Play = std::function<void(Rig&)>;

Play Map(int levels_won) {
  return [levels_won](Rig& rig) { rig.PresetProgress(levels_won), rig.OpenMap(); };
}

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

// A level of the first map that opens with its start window, for it neither teaches nor is a gate.
constexpr int kPlainLevel = 22;

// Through the level's tag and the start window's play button.
void EnterLevel(Rig& rig) {
  Map(kPlainLevel - 1)(rig);
  rig.Wait();
  rig.TapAndWait(fmt::format("lev_{}", kPlainLevel));
  rig.TapAndWait("yes");
  rig.Wait();
}

// A short way to each screen.
const std::map<std::string_view, Play>& ScreenWays() {
  static const std::map<std::string_view, Play> ways = {
      {"title", [](Rig& rig) { rig.Start(); }},
      {"map", Map(6)},
      {"level", [](Rig& rig) { EnterLevel(rig); }},
      {"spin", Tapping(Map(6), {"spin_btn"})},
      {"bank", Before([](Rig& rig) { rig.Preset("coins", "1250"); }, Tapping(Map(6), {"bank"}))},
      // No control leads there, so the soak run opens it as the map would.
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

// Plays the level after the first `levels_won` to its end, which a single move decides: one that reaches any score
// wins it with three stars.
Play PlayAfter(int levels_won, bool won) {
  return [levels_won, won](Rig& rig) {
    Map(levels_won)(rig);
    EditLevel(rig, levels_won + 1, [won](LevelData& level) {
      level.moves_cnt = 1;
      if (!won) return;
      level.star_1 = level.star_2 = level.star_3 = 1;
      level.finalize = false;
      level.conditions = {{Condition::kStar}};
    });
    rig.Wait();
    // The tags count from 1 on each map.
    rig.TapAndWait(fmt::format("lev_{}", levels_won + 1 - Config::locs->LevelsBefore(Config::cur_map - 1)));
    rig.TapAndWait("yes");
    if (PlayToEnd(rig) != won) throw std::runtime_error("the level ended otherwise");
  };
}

Play Win(int levels_won = kPlainLevel - 1) { return PlayAfter(levels_won, true); }

// Back on the map from a first win of that level, which an offer to share may await.
Play ReturnFromWin(int level) { return Tapping(Win(level - 1), {"victory_map"}); }

void StartPlaying(Rig& rig) {
  EnterLevel(rig);
  StartLevel(rig);
}

// The leave window asks only once a move has destroyed something.
void LeaveAfterAMove(Rig& rig) {
  StartPlaying(rig);
  Random random(1);
  SwipeBest(rig, random);
  WaitForRest(rig);
  rig.TapAndWait("settings");
  rig.TapAndWait("quit_btn");
}

// Where each screen lets the player log in, and the taps that lead there.
struct LoginButton {
  std::string_view screen;
  Play way;
  std::vector<std::string> taps;
};

std::vector<LoginButton> LoginButtons() {
  return {{"title", To("title"), {"fb"}},
          {"map", To("map"), {"settings", "fb_login"}},
          {"level", StartPlaying, {"settings", "fb_login_btn"}}};
}

Play LogInFrom(const LoginButton& button, LoginEvent outcome, std::vector<std::string> after = {}) {
  std::vector<std::string> taps = button.taps;
  taps.insert(taps.end(), after.begin(), after.end());
  return Before([outcome](Rig& rig) { rig.social.login_outcome = outcome; }, Tapping(button.way, taps));
}

// The server knows the player, who has won the first three levels on another device.
void KnownToTheServer(Rig& rig) {
  rig.http.Serve("fbLogin.php", R"({"FBIDIsNew":"false","MaxLevel":"3"})");
  rig.http.Serve("receiveProgress.php", R"({"Progress":[{"Level":"3","Score":"900"}]})");
}

// The windows that a login can end with on each screen that offers one.
void AddLoginWays(std::map<std::string, Play>& ways) {
  constexpr std::pair<std::string_view, LoginEvent> kOutcomes[] = {{"login_success", LoginEvent::kLoggedIn},
                                                                   {"login_fail", LoginEvent::kFailed},
                                                                   {"login_cancel", LoginEvent::kCancelled},
                                                                   {"login_unexpect", static_cast<LoginEvent>(99)}};
  for (const LoginButton& button : LoginButtons()) {
    const auto name = [&](std::string_view kind) { return fmt::format("{}/{}", button.screen, kind); };
    for (const auto& [kind, outcome] : kOutcomes) ways[name(kind)] = LogInFrom(button, outcome);
    ways[name("progress_upgraded")] = Before(KnownToTheServer, LogInFrom(button, LoginEvent::kLoggedIn));
    ways[name("logout")] = LogInFrom(button, LoginEvent::kLoggedIn, {"no", "settings", "fb_logout_btn"});
  }
}

void AnnounceBanner(Rig& rig) {
  rig.http.Serve("data_version.xml", R"(<any><version num="1"/><advert_cont><advert title="http://ads.test/banner">)"
                                     R"(<page pic="http://ads.test/page"/></advert></advert_cont></any>)");
  rig.http.Serve("/banner", Png(100, 80));
}

// Every window of the visit list, by the way the game opens it.
const std::map<std::string, Play>& WindowWays() {
  static const std::map<std::string, Play> ways = [] {
    std::map<std::string, Play> ways = {
        {"title/fb_info", Tapping(To("title"), {"info_fb"})},
        {"title/need_fb", Tapping(To("title"), {"POSTGIFT", "gift_post"})},
        {"title/notify_me", [](Rig& rig) { WaitForPostGift(rig, 25), rig.Start(), rig.RunSeconds(2); }},
        {"title/post_offer", Tapping(To("title"), {"POSTGIFT"})},
        {"title/post_success", Before(LogIn, Tapping(To("title"), {"POSTGIFT", "gift_post"}))},
        {"title/post_fail", Before([](Rig& rig) { LogIn(rig), rig.social.share_outcome = DialogOutcome::kFailed; },
                                   Tapping(To("title"), {"POSTGIFT", "gift_post"}))},
        {"title/wait_for_post", Before([](Rig& rig) { WaitForPostGift(rig, 5); }, Tapping(To("title"), {"POSTGIFT"}))},
        {"map/action_window", Map(38)},
        {"map/adv_window", Before(AnnounceBanner, Tapping(To("map"), {"advert"}))},
        {"map/buff_buy", BuyOnMap},
        {"map/buff_info", Tapping(Map(36), {"lev_37", "buff"})},
        {"map/buff_lock", Tapping(Map(0), {"lev_1", "buff"})},
        {"map/buff_unlock", ComeFromWin(3)},
        {"map/fb_info", ComeFromWin(15)},
        {"map/gift_window", ComeFromWin(7)},
        {"map/rate_window", ComeFromWin(10)},
        {"map/invite_friends", Before(LogIn, Tapping(To("map"), {"invite_btn"}))},
        {"map/locked_wall", AtGate(45)},
        {"map/unlocked_wall", AtGate(30)},
        {"map/need_fb", Tapping(To("map"), {"invite_btn"})},
        {"map/no_permission", Tapping(To("map"), {"lev_8"})},
        {"map/not_full_hearts", Tapping(To("map"), {"heart"})},
        {"map/notify_me",
         Before([](Rig& rig) { rig.Preset("coins", "128"); }, Tapping(To("map"), {"heart", "take_unlimited"}))},
        {"map/post_offer", Tapping(To("map"), {"postgift"})},
        {"map/post_success", Before(LogIn, Tapping(To("map"), {"postgift", "gift_post"}))},
        {"map/post_fail", Before([](Rig& rig) { LogIn(rig), rig.social.share_outcome = DialogOutcome::kFailed; },
                                 Tapping(To("map"), {"postgift", "gift_post"}))},
        {"map/settings_panel", Tapping(To("map"), {"settings"})},
        {"map/share_offer", ReturnFromWin(66)},
        {"map/share_offer_after", ReturnFromWin(15)},
        {"map/wait_for_post", Before([](Rig& rig) { WaitForPostGift(rig, 5); }, Tapping(To("map"), {"postgift"}))},
        {"map/start_level", Tapping(To("map"), {"lev_7"})},
        {"level/begin_level", To("level")},
        {"level/victory", Win()},
        {"level/fail", PlayAfter(6, false)},
        {"level/leave_level", LeaveAfterAMove},
        {"level/need_hearts", FailWithoutHearts},
        {"level/settings_panel", Tapping(StartPlaying, {"settings"})},
        {"level/need_fb", Tapping(Win(), {"init_invite"})},
        {"level/invite_friends", Before(LogIn, Tapping(Win(), {"init_invite"}))},
        {"level/locked buff", TapInLevel(kBigBoom, 10)},
        {"level/buy buff", TapInLevel(kBigBoom, 40)},
        {"level/use_instant_buff", TapInLevel(kPlusMove, 40)},
        {"level/notify_me", Before(TapInLevel(kBigBoom, 40), [](Rig& rig) { rig.Wait(), rig.TapAndWait("buy_buff"); })},
        {"level/got_hearts", Before(FailWithoutHearts, [](Rig& rig) { rig.TapAndWait("buy_heart_coin"); })},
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
    AddLoginWays(ways);
    return ways;
  }();
  return ways;
}

// Brings a screen or window of the visit list to the front as the game would: by taps, answers, login events and the
// clock, never by opening a window straight away, so that the list cannot name a window that nothing opens any more.
void BringForth(Rig& rig, const std::string& place) {
  if (const auto way = WindowWays().find(place); way != WindowWays().end()) return way->second(rig);
  if (const auto way = ScreenWays().find(place); way != ScreenWays().end()) return way->second(rig);
  throw std::runtime_error("nothing is known to bring " + place + " to the front");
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
