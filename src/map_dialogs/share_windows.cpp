/*
 * Opens two windows of one make, each with an emblem, two texts and a share button, which differ
 * in their pictures, their texts and the post they send. For a player who is logged in to the
 * social network the button posts at once. For others it leaves a wish in `Config::delay_wind` and
 * opens "need_fb" instead.
 */
#include "map_dialogs/share_windows.h"

#include <array>
#include <string>

#include "map/map_manager.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr Vec2 kEmblem{-170, -92};
// These places surround the emblem but are measured from the window's origin, so moving `kEmblem`
// does not carry the stars along.
constexpr std::array<PictureStyle, 7> kStars = {{{.at = {-292, -176}, .scale = 0.4},
                                                 {.at = {-52, -190}, .scale = 0.4},
                                                 {.at = {-298, -44}, .scale = 0.5},
                                                 {.at = {-48, -22}, .scale = 0.5},
                                                 {.at = {-250, 14}, .scale = 0.7},
                                                 {.at = {-244, -218}, .scale = 0.25},
                                                 {.at = {-104, -222}, .scale = 0.2}}};

void AddEmblem(WindowPattern& window, std::string_view sticker) {
  window.AddPicture("load_splash", {.at = kEmblem, .scale = 1.2});
  window.AddPicture(sticker, {.at = kEmblem, .scale = 2});
}

// One id stands for two texts: "post_desc_1" also brings "post_desc_1_2". Any id put into
// `map.post_desc_id` therefore needs a second text with that suffix.
void AddInvitation(WindowPattern& window, const std::string& desc_id, std::string_view share_control) {
  window.AddText(desc_id, {.at = {155, -105}, .box = {320, 190}, .size = 42});
  window.AddText(desc_id + "_2", {.at = {0, 92}, .box = {600, 90}, .size = 28});
  window.AddButton(share_control, Config::Text("share_word"), {.at = {0, 188}});
  window.AddCloseCross("no");
}

// An offer that comes back after a login, on a later visit than the wish, has lost its own caption.
std::string CaptionOr(const MapManager& map, const char* usual) {
  return map.post_desc_id.empty() ? usual : map.post_desc_id;
}

// Makes the action of a share button. The login is tested at the tap, not when the window opens.
// `post` and `wish` are copied because the action outlives this call, and the map is kept by
// reference.
ControlTable::Action ShareAction(MapManager& map, void (*post)(), DelayedShare wish) {
  return [&map, post, wish](DisplayObject&) {
    if (Config::IsFb()) {
      map.CreateBlock("fb_block");
      post();
    } else {
      // Set before the next window opens, so that the wish is already in place whatever the player
      // does there.
      Config::delay_wind = wish;
      map.CreateWindow("need_fb");
    }
  };
}

}  // namespace

void OpenShareOffer(MapManager& map) {
  map.winds.Open("share_offer", [&map](WindowPattern& window) {
    AddEmblem(window, "stiker");
    window.AddPicture("bonuscat", {.at = kEmblem + Vec2{0, 44}, .scale = 0.76})->CutTo(1, 0.75);
    for (const PictureStyle& star : kStars) window.AddPicture("new_big_star_1", star);
    AddInvitation(window, CaptionOr(map, "post_desc_1"), "post_about_win");
  });
  // The function and the wish must belong to the same offer, as one serves a player who is logged
  // in and the other a player who is not.
  map.controls.Add({{"post_about_win", ShareAction(map, Config::WinPost, DelayedShare::kWinPost)}});
}

void OpenShareOfferAfter(MapManager& map) {
  map.winds.Open("share_offer_after", [&map](WindowPattern& window) {
    AddEmblem(window, "stiker2");
    window.AddPicture("rate_cat_5", {.at = kEmblem});
    AddInvitation(window, CaptionOr(map, "post_desc_2"), "post_about_win_after");
  });
  map.controls.Add({{"post_about_win_after", ShareAction(map, Config::WinPostAfter, DelayedShare::kWinPostAfter)}});
}

}  // namespace torvane
