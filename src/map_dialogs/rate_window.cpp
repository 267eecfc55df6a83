/*
 * Lets the player choose from one to five stars and send the choice. The choice lives in a panel
 * inside the window: the map's controls receive a tap on a star, find the panel as the star's
 * parent and let it redraw itself and remember the count. The send button appears only with the
 * first choice, and its action reads the count back from the panel in the same way.
 */
#include "map_dialogs/rate_window.h"

#include <array>
#include <string>

#include "engine/particle_emitter.h"
#include "map/map_manager.h"
#include "platform/browser.h"
#include "shell/config.h"
#include "shell/sound.h"

namespace torvane {
namespace {

// The order counts: a name's index is also its star's index in `stars_`, and one more than that is
// the rating it gives.
constexpr std::array<std::string_view, 5> kStarNames = {"rate_star_1", "rate_star_2", "rate_star_3", "rate_star_4",
                                                        "rate_star_5"};
constexpr int kLeastPleased = 4;
// Shared by the hint and the send button, which works because RateStars hides the one as it shows
// the other.
constexpr Vec2 kBottomLine{0, 185};

// The parts of the window that follow the player's choice.
class RateChoice : public Panel {
 public:
  explicit RateChoice(const ParticleConfig& burst)
      : cat_img_(AddPicture("rate_cat_4", {.at = {-235, -110}})),
        hint_(AddText("rate_instruct", {.at = kBottomLine, .box = {600, 60}, .size = 20})),
        send_(AddButton("send_rate", Config::Text("send_rate"), {.at = kBottomLine, .size = 25})) {
    cat_img_->name = "cat_img";
    send_->visible = false;
    for (int i = 0; i < std::ssize(stars_); ++i) {
      // The five stand at -220, -110, 0, 110 and 220. They start out full, although `rate_cnt_` is
      // still 0.
      stars_[i] = AddPicture("new_big_star_1", {.at = {-220 + i * 110, 60}, .name = kStarNames[i]});
    }
    sparks_ = Add<ParticleEmitter>(burst, Config::atlas["part"]);
  }

  // Takes 1 to 5, since `count - 1` indexes the stars. A count of 3 shows "rate_cat_3", fills the
  // first three stars, empties the other two and bursts at the third. A later tap simply replaces
  // the choice.
  void RateStars(int count) {
    PlayEffect("cli_snd");
    rate_cnt_ = count;
    cat_img_->SetRegion(Config::atlas["rate_cat_" + std::to_string(count)]);
    Pop(*cat_img_, 1.2);
    for (int i = 0; i < std::ssize(stars_); ++i) {
      stars_[i]->SetRegion(Config::atlas[i < count ? "new_big_star_1" : "new_empty_star"]);
    }
    sparks_->Burst(stars_[count - 1]->Position(), 0.5);
    hint_->visible = false;
    send_->visible = true;
  }

  int rate_cnt() const { return rate_cnt_; }

 private:
  Ref<Image> cat_img_;
  Ref<TextField> hint_;
  Ref<Button> send_;
  std::array<Ref<Image>, kStarNames.size()> stars_;
  Ref<ParticleEmitter> sparks_;
  int rate_cnt_ = 0;
};

// Holds only for direct children of the panel, as the stars and the send button are. Any other
// parent makes the cast throw.
RateChoice& ChoiceOf(DisplayObject& control) { return dynamic_cast<RateChoice&>(*control.Parent()); }

void BuildRateWindow(WindowPattern& window) {
  window.AddText("rate_text_title", {.at = {0, -280}, .box = {450, 150}, .size = 34, .anchor = {0.5, 0}});
  window.AddText("rate_text",
                 {.at = {-140, -165}, .box = {450, 130}, .size = 24, .align = Align::kLeft, .anchor = kTopLeft});
  window.Add<RateChoice>(Config::locs->part_star);
  window.AddCloseCross("no");
}

void SendRate(MapManager& map, DisplayObject& button) {
  map.winds.FadeWindow(button);
  // Relies on FadeWindow leaving the button in its panel, because the count is found through the
  // button's parent.
  const int rate_cnt = ChoiceOf(button).rate_cnt();
  const GameData::RateBox& box = map.shown().data->rate_box;
  const std::string& rate_url = Config::platform == TargetPlatform::kIos ? box.ios_url : box.andr_url;
  if (rate_cnt >= kLeastPleased) Config::services->browser.Open(rate_url);
  // Runs for every rating, whether or not the store was opened: 3 is recorded just as 5 is.
  Config::CreatePocket(std::nullopt, "rateGame", std::to_string(rate_cnt));
  Config::checkInternetConnection();
}

}  // namespace

void OpenRateWindow(MapManager& map) {
  map.winds.Open("rate_window", BuildRateWindow);
  for (int i = 0; i < std::ssize(kStarNames); ++i) {
    map.controls.Add({{kStarNames[i], [i](DisplayObject& star) { ChoiceOf(star).RateStars(i + 1); }}});
  }
  map.controls.Add({{"send_rate", [&map](DisplayObject& button) { SendRate(map, button); }}});
}

}  // namespace torvane
