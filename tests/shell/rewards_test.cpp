#include "shell/rewards.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "shell/booster_stock.h"
#include "shell/config.h"
#include "support/rig.h"

namespace torvane {
namespace {

using testing::ElementsAre;

// The pictures of things to be had (boosters, coins, hearts, coin packs) in a window, in drawing order.
std::vector<std::string> ItemPictures(const Container& window) {
  std::vector<std::string> names = {"coin_icon", "heart", "bank_2"};
  for (const BoosterData& booster : Config::locs->boosters) names.push_back(booster.icon);
  std::vector<std::string> found;
  window.ForEachDescendant([&](const DisplayObject& object) {
    const auto* picture = dynamic_cast<const Image*>(&object);
    if (!picture) return;
    for (const std::string& name : names) {
      if (picture->region() == Config::atlas[name]) found.push_back(name);
    }
  });
  return found;
}

const WindowPattern& Top(const WindowStack& winds) { return *winds.all().back(); }

class Rewards : public testing::Test {
 protected:
  // The shipped data, as the server sends it, with `from` replaced by `to` in each pair.
  std::string MainData(const std::vector<std::pair<std::string, std::string>>& edits) const {
    const auto contents = [this](std::string_view file) {
      const std::string document = rig.assets.Read(file);
      const std::size_t begin = document.find("<data>") + std::string_view("<data>").size();
      return document.substr(begin, document.rfind("</data>") - begin);
    };
    std::string data = fmt::format("<data><locs>{}</locs><ru>{}</ru><en>{}</en></data>", contents("locs.xml"),
                                   contents("lang_ru.xml"), contents("lang_en.xml"));
    for (const auto& [from, to] : edits) {
      const std::size_t at = data.find(from);
      if (at == std::string::npos) throw std::runtime_error("no " + from);
      data.replace(at, from.size(), to);
    }
    return data;
  }

  static int Stock(BoosterId id) { return BoosterCount(id); }

  void CloseWindows() {
    Config::main->FrontScreen().winds.CloseWindsSlow();
    rig.Wait();
  }

  Rig rig;
};

TEST_F(Rewards, ABoosterOfCountZeroGivesAPackAndItsNoticeSaysZero) {
  rig.Start();
  const int before = Stock(BoosterId::kCross);
  const RewardItem items[] = {{.kind = RewardKind::kBooster, .booster = BoosterId::kCross, .cnt = 0},
                              {.kind = RewardKind::kCoins, .cnt = 4}};
  const InfoNotify notice = GrantAll(items);
  EXPECT_THAT(notice.cnts, ElementsAre(4, 0));
  EXPECT_EQ(Stock(BoosterId::kCross), before + Config::locs->Booster(BoosterId::kCross).buy_cnt);
}

// A newer server's data may hold items of a kind that this game does not know. They are left out of every row and
// every grant, and the rest of the data is taken.
TEST_F(Rewards, ItemsOfAKindFromANewerServerAreLeftOutAndTheRestIsTaken) {
  const std::string unknown = R"(<item id="gem" cnt="4" />)";
  rig.http.Serve("data_version.xml", R"(<any><version num="2"/><advert_cont/></any>)");
  rig.http.Serve("main_data.xml",
                 MainData({{R"(<item id="coin" cnt="20" />)", R"(<item id="coin" cnt="20" />)" + unknown},
                           {R"(<item id="one_cell" cnt="3" />)", R"(<item id="one_cell" cnt="3" />)" + unknown},
                           {R"(<item id="one_cell" cnt="5" />)", R"(<item id="one_cell" cnt="5" />)" + unknown},
                           {"<prize>", R"(<prize><item id="gem" icon="bank_2" cnt="7" chance="1000000" />)"}}));
  rig.Start();
  rig.OpenMap();
  rig.RunUntil([] { return Config::data_version == 2; }, 600);
  EXPECT_EQ(Config::locs->gift.items.size(), 2U);

  // Taken from the store at the next start: the start gift on the map.
  rig.PresetProgress(7);
  rig.Preset("next_step", "7");
  rig.Preset("d15gh", "5");
  rig.Preset("coins", "10");
  rig.Restart();
  EXPECT_EQ(Config::locs->gift.items.size(), 2U);
  rig.OpenMap();
  rig.Wait();
  const WindowStack& winds = Config::map->winds;
  ASSERT_EQ(rig.TopWindow(), "gift_window");
  EXPECT_THAT(ItemPictures(Top(winds)), ElementsAre("coin_icon"));
  EXPECT_EQ(Config::coins, 30);

  // The post gift: its offer and its grant.
  CloseWindows();
  rig.Tap("postgift");
  rig.Wait();
  ASSERT_EQ(rig.TopWindow(), "post_offer");
  EXPECT_THAT(ItemPictures(Top(winds)), ElementsAre("boost_new_1", "boost_new_2", "boost_new_3"));
  CloseWindows();
  rig.Preset("buffSave", R"({"one_cell": 4, "chaser": 1})");
  rig.Preset("post_wait", "true");
  rig.Preset("post_time", std::to_string(rig.clock.now_ms - 100'000'000));
  rig.Restart();
  rig.OpenMap();
  rig.RunUntil([&] { return rig.TopWindow() == "notify_me"; });
  rig.Wait();
  EXPECT_THAT(ItemPictures(Top(Config::map->winds)), ElementsAre("boost_new_3", "boost_new_2", "boost_new_1"));
  EXPECT_EQ(Stock(BoosterId::kOneCell), 7);

  // A timed offer, shown as the map opens at level 38, and taken.
  rig.PresetProgress(37);
  rig.Restart();
  rig.OpenMap();
  rig.Wait();
  ASSERT_EQ(rig.TopWindow(), "action_window");
  std::vector<std::string> offered;
  for (int boost = 8; boost >= 1; --boost) offered.push_back(fmt::format("boost_new_{}", boost));
  EXPECT_EQ(ItemPictures(Top(Config::map->winds)), offered);
  rig.TapAndWait("take_action");
  rig.RunUntil([&] { return rig.TopWindow() == "notify_me"; });
  rig.Wait();
  EXPECT_EQ(ItemPictures(Top(Config::map->winds)).size(), 8U);
  EXPECT_EQ(Stock(BoosterId::kChaser), 6);

  // The spin: the prize can be drawn, and its box shows it, but it grants nothing and the spin starts over at once.
  CloseWindows();
  rig.Go("from_map_to_spin");
  const int coins = Config::coins;
  rig.Tap("box");
  rig.RunUntil([&] { return rig.CanTap("get_btn"); });
  EXPECT_THAT(ItemPictures(*Config::spin), testing::Contains("bank_2"));
  rig.Tap("get_btn");
  rig.Run(1);
  EXPECT_TRUE(rig.Windows().empty());
  rig.RunUntil([&] { return rig.CanTap("box"); }, 90);
  EXPECT_EQ(Config::coins, coins);
}

}  // namespace
}  // namespace torvane
