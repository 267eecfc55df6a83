#include "online/advert.h"

#include <algorithm>
#include <utility>

#include <pugixml.hpp>

#include "engine/utf8.h"
#include "platform/picture_loader.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace torvane {
namespace {

constexpr std::size_t kShortestAddress = 6;
constexpr int kLongestText = 1000;  // Fitting an endless one into its box would stall a frame.
constexpr Vec2 kBannerRoom{165, 330};
constexpr Vec2 kPageRoom{440, 220};
constexpr double kSlideSeconds = 1;

// A picture at one texel to the unit, or finer if it would otherwise not fit into `room`.
Region Fitted(std::shared_ptr<const Texture> texture, Vec2 room) {
  Region region(std::move(texture));
  region.density = std::max({1.0, region.Width() / room.x, region.Height() / room.y});
  return region;
}

Advert ReadAdvert(pugi::xml_node element) {
  Advert advert{.title = element.attribute("title").value()};
  for (const pugi::xml_node page : element.children("page")) {
    const auto value = [page](const char* name) { return page.attribute(name).value(); };
    const auto text = [&](const char* name) { return std::string(FirstCharacters(value(name), kLongestText)); };
    advert.pages.push_back({value("pic"), text("text_eng"), text("text_ru"), value("url_andr"), value("url_ios")});
  }
  return advert;
}

void CreateBanner(const Region& picture) {
  auto banner = std::make_shared<Image>(picture);
  banner->name = "advert";
  banner->AnchorAt({0, 1});
  banner->y = kStageHeight + banner->Height();

  auto splash = std::make_shared<Image>(Config::atlas["load_splash"]);
  splash->CenterPivot();
  splash->y = kStageHeight;
  splash->touchable = false;
  splash->alpha = 0;

  banner->visible = splash->visible = !Config::no_ads;
  Config::advert_title = std::move(banner);
  Config::advert_splash = std::move(splash);
}

// Ends what an earlier placing or the map's layout started, so that pulses do not build on one another.
void Rest(Image& banner, Image& splash) {
  Config::tweens().Remove(banner);
  Config::tweens().Remove(splash);
  banner.scale_y = banner.scale_x;
  splash.rotation = 0;
}

void addAdvertAnim(Image& banner, Image& splash) {
  Rest(banner, splash);
  Tweens& tweens = Config::tweens();
  tweens.To(banner, 1, {.scale_y = 1.2 * banner.scale_y},
            {.ease = Ease::kInElastic, .repeat = kForever, .reverse = true});
  tweens.To(splash, 1, {.alpha = 1});
  tweens.To(splash, 10, {.rotation = 6.27}, {.repeat = kForever});
}

// While a banner lies on the map it has to stay the one that a tap hides and the layout sizes, so the new one waits as
// a bare picture.
void AdvertPicLoaded(std::shared_ptr<const Texture> texture) {
  Config::next_advert = Fitted(std::move(texture), kBannerRoom);
  Config::PlaceAdvert();
}

// The advert window that asked for its page's picture, which has now come.
void PageLoaded(Container& adv_wind, std::shared_ptr<const Texture> texture) {
  const Ref<Image> page_pic = adv_wind.Add<Image>(Fitted(std::move(texture), kPageRoom));
  page_pic->CenterPivot();
  page_pic->y = -115;
  page_pic->touchable = false;
}

}  // namespace

void AdoptAdvert(pugi::xml_node advert_cont) {
  Config::advert_xml = ReadAdvert(advert_cont.child("advert"));
  Config::cur_advert = 0;
  if (advert_cont.child("exclude").find_child_by_attribute("item", "id", Config::build_package.c_str())) {
    Config::advert_title = nullptr;
    Config::next_advert = {};
  } else if (Config::advert_xml->title.size() >= kShortestAddress) {
    Config::services->pictures.Load(Config::advert_xml->title, Config::lifetime, AdvertPicLoaded);
  }
}

void Config::PlaceAdvert() {
  if (!map || adv_showed) return;
  if (next_advert) CreateBanner(std::exchange(next_advert, {}));
  if (!advert_title || !advert_splash) return;
  adv_showed = true;

  map->winds.AddBeneath(advert_splash);
  map->winds.AddBeneath(advert_title);
  map->SizeAdvert();
  main->DarkFirst();
  Rest(*advert_title, *advert_splash);
  tweens().To(*advert_title, kSlideSeconds, {.y = kStageHeight}, {.ease = Ease::kOutElastic});
  // Not the slide's completion, which the map's layout would drop along with the slide.
  tweens().After(kSlideSeconds, *map,
                 [banner = advert_title, splash = advert_splash] { addAdvertAnim(*banner, *splash); });
}

void Config::PageLoad(Container& window) {
  if (!advert_xml || cur_advert >= std::ssize(advert_xml->pages)) return;
  services->pictures.Load(advert_xml->pages[cur_advert].pic, window, [&window](std::shared_ptr<const Texture> texture) {
    PageLoaded(window, std::move(texture));
  });
}

}  // namespace torvane
