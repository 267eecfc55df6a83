/*
 * Sets up and fills the state that the whole game shares through Config. Reset comes first and
 * gives every start the same defaults; the services and atlas_xml must then be set before the rest
 * can work. AdoptGameData has to precede InitConfig, which reads the boosters and both string
 * tables, and RegisterFont needs the common atlas that InitConfig loads.
 */
#include "shell/config.h"

#include <algorithm>

#include "build_settings.h"
#include "engine/bitmap_font.h"
#include "platform/assets.h"
#include "platform/attribution.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/social_network.h"
#include "shell/atlas_slots.h"
#include "shell/data_element.h"
#include "shell/game_data_parser.h"
#include "shell/hearts.h"

namespace torvane {
namespace {

// Assigns a value-initialised T to each member: numbers become 0, flags false, pointers null and
// containers empty.
template <typename... T>
void Clear(T&... members) {
  ((members = T{}), ...);
}

}  // namespace

void Config::Reset() {
  // Renewed before anything else is cleared. InitConfig ties the login listener to this lifetime.
  lifetime.Renew();
  my_so.reset();
  data_so.reset();
  Clear(services, stage, NameOfTheSave, NameOfTheSaveData);
  Clear(main, menu, map, lvl, spin, bank, cur_screen);
  Clear(ScreenWidth, ScreenHeight, space, orient, DPI, viewX, viewHei, start_x, total_scale);
  Clear(locs, lang_ru, lang_en, strings, atlas_xml, atlas, font);
  Clear(heartless, wasted_hearts, loose_cnt, coins, buyer, buff_start, buff_save, spin_cost, spin_cd);
  Clear(map_save, map_save_origin, cur_lev, maps_max, levels_max, base_cnt, rem_shine, finished_lev);
  Clear(victory_lev, three_stars_win, gifted, rated, wall_save, post_save, pats, lev_mus, from_title);
  Clear(pockets, pockets_delivered, device_id, device_lang, build_version, build_package);
  Clear(advert_xml, cur_advert, advert_title, advert_splash, next_advert, adv_showed, no_ads);
  Clear(fb_id, fb_icon, new_fb_icon, ava_tex, frs, all_friends, fb_recall);
  Clear(delay_wind, post_wait, post_gifted, post_time, upgrades);

  // Everything from here on has a default other than its type's empty value, or depends on the
  // build. A new member belongs either here or in a Clear above, or it would carry its old value
  // through a Reset.
  platform = BuildSettings::kPlatform == "IOS" ? TargetPlatform::kIos : TargetPlatform::kAndroid;
  debug = BuildSettings::kDebug;
  lang = Language::kEnglish;
  hearts = kMaxHearts;
  hearts_time = 5;  // As good as the epoch, yet not the zero that a store reads as absent.
  data_version = cur_map = rem_map = cur_result = game_cnt = session = 1;
  next_step = -1;
  sound = music = spin_free = true;
  device_type = "defalt";
  upgrade_save.assign(13, 1);
  coins_total = 3;
}

std::int64_t Config::Now() { return services->clock.NowMs(); }

// Whole seconds, rounded down: 2500 ms ago gives 2. A time in the future, as after the clock was
// set back, gives 0 and not a negative number.
std::int64_t Config::SecondsSince(std::int64_t time) { return std::max<std::int64_t>((Now() - time) / 1000, 0); }

void Config::InitSaveName() {
  // Reads the platform, so it must come after Reset, which sets it.
  const bool ios = platform == TargetPlatform::kIos;
  NameOfTheSave = ios ? "Pondrix76" : "Pondrix77";
  NameOfTheSaveData = ios ? "Pondrix76Data" : "Pondrix77Data";
}

void Config::InitConfig() {
  if (services->social.IsSupported()) {
    services->social.Initialize(std::string(BuildSettings::kSocialAppId));
  } else {
    services->log.Write("This device does not support the social network");
  }
  services->social.SetLoginListener(lifetime, onFacebookEvent);

  // BoosterCount hands out these numbers the first time it meets a booster that was never given.
  for (const BoosterData& booster : locs->boosters) buff_start[booster.id] = booster.start_cnt;
  atlas = CreateAtlas("common_atlas", "common_atlas.png");
  upgrades = ParseUpgrades(services->assets.Read("upgrades.xml"), {*atlas_xml, *lang_ru, *lang_en});

  // Only iOS passes a store id; elsewhere it is empty.
  const std::string_view store_id = platform == TargetPlatform::kIos ? BuildSettings::kStoreId : "";
  services->attribution.SetDeveloperKey(std::string(BuildSettings::kAttributionKey), std::string(store_id));
}

// Shares the chosen table and does not copy it, so it must be called again whenever lang_ru or
// lang_en is replaced, as AdoptGameData does.
void Config::CreateStrings(Language language) { strings = language == Language::kRussian ? lang_ru : lang_en; }

std::string Config::GetDefaultLocs() { return services->assets.Read("locs.xml"); }
std::string Config::GetDefaultRu() { return services->assets.Read("lang_ru.xml"); }
std::string Config::GetDefaultEn() { return services->assets.Read("lang_en.xml"); }

void Config::AdoptGameData(const std::string& locs_xml, const std::string& ru_xml, const std::string& en_xml) {
  auto ru = std::make_shared<const StringTable>(ru_xml);
  auto en = std::make_shared<const StringTable>(en_xml);
  // The new tables are still local here, and the parser gets them together with the atlas
  // catalogue. If parsing throws, the old data, the old tables and the store are all untouched.
  locs = std::make_shared<const GameData>(ParseGameData(locs_xml, *atlas_xml, *ru, *en));
  lang_ru = std::move(ru);
  lang_en = std::move(en);
  CreateStrings(lang);

  // Stored last, so only texts that have been parsed get into the data store.
  data_so->Write(key::kLocs, locs_xml);
  data_so->Write(key::kLangRu, ru_xml);
  data_so->Write(key::kLangEn, en_xml);
}

Atlas Config::CreateAtlas(const std::string& bitmap, std::string_view image_path) {
  // The bitmap is named without its extension, the image path with it. An image path that no
  // descriptor has makes Slot throw std::out_of_range.
  return {services->graphics.LoadTexture(bitmap + ".png"), atlas_xml->Slot(image_path)};
}

void Config::RegisterFont() {
  // The glyphs are drawn from the "font" region of the common atlas, so that atlas must be loaded
  // by now.
  auto specnum = std::make_shared<BitmapFont>(atlas["font"], atlas_xml->font());
  specnum->offset_y = -15;
  font = std::move(specnum);
}

}  // namespace torvane
