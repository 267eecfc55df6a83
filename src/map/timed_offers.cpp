/*
 * Keeps a list of the offers that apply and shows one at a time, with a countdown, on an icon that
 * shrinks and comes back with the next. CheckAction fills the list and has to run before Step and
 * Resume have any effect. Step then drives two counters, one for the change of offer and one for
 * the seconds; a change goes through ShrinkIcon and, once the icon is gone, ChangeAction. Start
 * times and the mark of a finished offer are kept in Config::pats, outside this panel.
 */
#include "map/timed_offers.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "map/map_buttons.h"
#include "shell/config.h"

namespace torvane {
namespace {

// Each on its ribbon of the badge: both are 124 units wide, the title's 38 high and the countdown's about 30.
constexpr TextStyle kTitle{.at = {0, -20}, .box = {108, 38}, .size = 24};
constexpr TextStyle kCountdown{.at = {0, 25}, .box = {104, 30}, .size = 20};

// With its fraction. A clock set back counts as no time at all.
double SecondsSince(std::int64_t started_time) {
  return std::max(static_cast<double>(Config::Now()) / 1000 - static_cast<double>(started_time), 0.0);
}

// Drops the fraction and stops at 0: a period of 3600 with 100.4 seconds gone leaves 3499.
void ReadClock(ActionPattern& offer) {
  offer.period = static_cast<int>(std::max(offer.data->period - SecondsSince(offer.started_time), 0.0));
}

// Writes the start to the record as well as to the offer, so that both count from the same second;
// a missing record is created here.
void StartPeriod(ActionPattern& offer) {
  offer.started_time = Config::pats[offer.data->id].started_time = Config::Now() / 1000;
  offer.period = offer.data->period;
  Config::my_so->Flush();
}

}  // namespace

TimedOffers::TimedOffers(const ShownMap& shown)
    : shown_(shown),
      action_icon_(AddPicture("action_icon", {.name = "act"})),
      action_timer_(AddLabel("", kCountdown)),
      action_timer_title_(AddText("action_title", kTitle)) {
  visible = false;
}

bool TimedOffers::CheckAction() {
  bool has_new = false;
  // Reversed, so the last offer in the data that applies is the first on the icon.
  for (const ActionData& data : shown_.data->actions | std::views::reverse) {
    if (!Applies(data)) continue;
    ActionPattern& offer = map_actions_.emplace_back(ActionPattern{.data = &data});
    if (const auto record = Config::pats.find(data.id); record != Config::pats.end()) {
      offer.started_time = record->second.started_time;
      ReadClock(offer);
    } else {
      StartPeriod(offer);
      has_new = true;
    }
  }
  if (map_actions_.empty()) return false;

  visible = action_active_ = true;
  CreateAction();
  // May already retire or restart the offer, if less than a second is left.
  UpdateActionTimer();
  return has_new;
}

void TimedOffers::AlignUI() {
  SetScale(MapButtonScale());
  // Taken from the picture and the panel's scale, since ShrinkIcon may have the icon itself at 0.
  // The panel's scale therefore has to be set first.
  const double half_width = action_icon_->region().Width() * scale_x / 2;
  MoveTo({Config::space - (Config::IsPortrait() ? half_width : 70), 240});
}

void TimedOffers::Step() {
  if (!action_active_ || map_actions_.empty()) return;
  // The tick comes first, so the counter runs on even with a single offer.
  if (action_cnt_.Tick() && map_actions_.size() > 1) {
    cur_action_ = (cur_action_ + 1) % map_actions_.size();
    ShrinkIcon();
  }
  if (action_period_cnt_.Tick()) {
    // Counting frames can drift from the wall clock; ReadClock corrects that on Resume and in
    // ChangeAction.
    --map_actions_[cur_action_].period;
    UpdateActionTimer();
  }
}

void TimedOffers::Resume() {
  if (map_actions_.empty()) return;
  action_active_ = true;
  ReadClock(map_actions_[cur_action_]);
  if (std::exchange(change_due_, false)) ChangeAction();
}

void TimedOffers::RotateSoon() { action_cnt_.count = action_cnt_.max - 5; }

// Finds the offer by its address, so it has to be the object that Current returned. For an offer
// that goes, Retire sets the counter again after the reset here.
void TimedOffers::MarkTaken(const ActionData& offer) {
  action_cnt_.count = 0;
  const auto taken = std::ranges::find(map_actions_, &offer, &ActionPattern::data);
  if (offer.show_once && taken != map_actions_.end()) Retire(taken - map_actions_.begin());
}

bool TimedOffers::Applies(const ActionData& offer) const {
  if (offer.buyer && *offer.buyer != Config::buyer) return false;
  if (shown_.rem_shine < offer.level_min || shown_.rem_shine > offer.level_max) return false;
  if (Config::loose_cnt < offer.loose_cnt) return false;
  const auto record = Config::pats.find(offer.id);
  if (record == Config::pats.end()) return true;
  // A repeating offer whose time is up still applies and starts afresh once it is on the icon.
  return !record->second.showed && !(offer.show_once && SecondsSince(record->second.started_time) > offer.period);
}

void TimedOffers::CreateAction() { DefineActionIcon(Current()->icon_tex); }

void TimedOffers::DefineActionIcon(const std::string& texture) {
  action_icon_->SetRegion(Config::atlas[texture]);
  action_icon_->CenterPivot();
  // Undoes the shrink to 0.
  action_icon_->SetScale(1);
  for (TextField* text : {action_timer_.get(), action_timer_title_.get()}) {
    Config::tweens().To(*text, 0.6, {.alpha = 1});
  }
}

void TimedOffers::UpdateActionTimer() {
  ActionPattern& offer = map_actions_[cur_action_];
  action_timer_->SetText(HoursMinutesSeconds(offer.period));
  if (offer.period >= 1) return;
  if (offer.data->show_once) {
    // Erases the element, so `offer` must not be used after this.
    Retire(cur_action_);
  } else {
    StartPeriod(offer);
  }
}

void TimedOffers::Retire(std::size_t index) {
  Config::pats[map_actions_[index].data->id].showed = true;
  Config::my_so->Flush();
  map_actions_.erase(map_actions_.begin() + static_cast<std::ptrdiff_t>(index));
  // The next offer moves up into the gap: with three, removing index 1 leaves the old 2 there, and
  // removing index 2 goes back to 0.
  cur_action_ = index < map_actions_.size() ? index : 0;
  RotateSoon();
  action_period_cnt_.count = 0;
  ShrinkIcon();
}

void TimedOffers::ShrinkIcon() {
  Tweens& tweens = Config::tweens();
  for (TextField* text : {action_timer_.get(), action_timer_title_.get()}) {
    // A fade-in still running from DefineActionIcon would bring the text back.
    tweens.Remove(*text);
    text->alpha = 0;
  }
  tweens.Remove(*action_icon_);
  tweens.To(*action_icon_, 1, {.scale = 0}, {.ease = Ease::kOutElastic}).Then(*this, [this] { ChangeAction(); });
}

// Runs when the icon has shrunk away. With no offer left the panel hides; during a pause the
// change is left to Resume.
void TimedOffers::ChangeAction() {
  if (map_actions_.empty()) {
    visible = action_active_ = false;
  } else if (action_active_) {
    DefineActionIcon(Current()->icon_tex);
    ReadClock(map_actions_[cur_action_]);
    UpdateActionTimer();
  } else {
    change_due_ = true;
  }
}

}  // namespace torvane
