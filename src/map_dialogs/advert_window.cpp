/*
 * Shows one page of the advert and, when its button is tapped, fades the window, opens the page's
 * address for the platform and records the tap. The page is copied when the window opens, and the
 * button's handler holds its own copy, since it runs after OpenAdvertWindow has returned.
 */
#include "map_dialogs/advert_window.h"

#include <string>

#include "map/map_manager.h"
#include "platform/browser.h"
#include "shell/config.h"

namespace torvane {
namespace {

// A blank one if the advert has none.
AdvertPage CurrentPage() {
  const auto& advert = Config::advert_xml;
  // An index past the last page also gives the blank page.
  return advert && Config::cur_advert < std::ssize(advert->pages) ? advert->pages[Config::cur_advert] : AdvertPage{};
}

void BuildAdvert(WindowPattern& window, const AdvertPage& page) {
  window.AddLabel(Config::lang == Language::kRussian ? page.text_ru : page.text_eng,
                  {.at = {0, 70}, .box = {470, 190}, .size = 26});
  window.AddButton("go_adv", Config::Text("play_word"), {.at = {0, 198}});
  window.AddCloseCross("no");
  Config::PageLoad(window);
}

void FollowAdvert(const AdvertPage& page) {
  Config::services->browser.Open(Config::platform == TargetPlatform::kIos ? page.url_ios : page.url_andr);
  // The level's number across the maps: base_cnt 20 and cur_lev 4 give 25.
  Config::CreatePocket(std::to_string(Config::base_cnt + Config::cur_lev + 1), "clickedPromoWindow");
  Config::checkInternetConnection();
}

}  // namespace

void OpenAdvertWindow(MapManager& map) {
  const AdvertPage page = CurrentPage();
  map.winds.Open("adv_window", [&page](WindowPattern& window) { BuildAdvert(window, page); }, {560, 544});
  const auto go = [&map, page](DisplayObject& button) {
    map.winds.FadeWindow(button);
    FollowAdvert(page);
  };
  map.controls.Add({{"go_adv", go}});
}

}  // namespace torvane
