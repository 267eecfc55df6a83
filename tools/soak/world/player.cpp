#include "soak/world/player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/ranges.h>

#include "board/board.h"
#include "level/boosters.h"
#include "level/tutorial.h"
#include "map/map_manager.h"
#include "shell/progress.h"
#include "soak/world/chance.h"
#include "support/level_play.h"

namespace torvane {
namespace {

// A transition is running, or a window is on its way in or out.
bool IsInMotion() {
  return Config::main->IsInTransition() ||
         std::ranges::any_of(Config::main->FrontScreen().winds.all(),
                             [](auto& window) { return window->IsClosing() || window->alpha < 1; });
}

// Of the maps that the data holds.
Player::Place FurthestOpenLevel(const GameData& data) {
  for (int map = data.MapCount() - 1; map >= 0; --map) {
    for (int level = data.LevelCount(map) - 1; level >= 0; --level) {
      if (ProgressOf(map, level).open) return {map, level};
    }
  }
  return {};
}

bool IsShown(const DisplayObject& object) { return object.visible && (!object.Parent() || IsShown(*object.Parent())); }

bool IsTouchable(const DisplayObject& object) {
  return object.touchable && (!object.Parent() || IsTouchable(*object.Parent()));
}

// What a hit is called: its own name, or else that of the nearest container around it that has one.
std::string NameOf(const DisplayObject& hit) {
  for (const DisplayObject* object = &hit; object; object = object->Parent()) {
    if (!object->name.empty()) return object->name;
  }
  return "an object without a name";
}

// What covers a control and goes away when tapped, as a player soon learns.
constexpr std::string_view kTappedAway[] = {"advert"};

// The map coasts on after a drag whose last step is at least the slowest flick, at no more than the fastest a frame.
constexpr int kFastestFlick = 30;
constexpr int kSlowestFlick = 11;

// The last step of a flick that carries the map about `distance` further, the step itself and the coast after it
// (one unit slower each frame) together; 0 where a slow drag will do.
int FlickFor(double distance) {
  int speed = 0;
  while (speed < kFastestFlick && (speed + 1) * (speed + 4) / 2.0 <= distance) ++speed;
  return speed < kSlowestFlick ? 0 : speed;
}

}  // namespace

void Player::Advance() {
  miss_.clear();
  if (IsInMotion()) return;
  if (const std::string window = rig_.TopWindow(); !window.empty()) return AnswerWindow(window);
  if (Config::bank) return Shop();
  if (Config::lvl) return MakeMove();
  if (Config::map) return FindLevel();
  if (!Config::menu) return Retreat();
  TapOnScreen({"START"});
}

void Player::Retreat() {
  miss_.clear();
  if (IsInMotion()) return;
  if (!rig_.TopWindow().empty()) {
    if (!TapInWindow({"quit_btn"})) CloseWindow();
  } else if (Config::bank) {
    TapOnScreen({"no_bank"});
  } else if (Config::lvl && LiveLevel().tutorial().IsActive()) {
    MakeMove();
  } else if (Config::lvl || Config::map) {
    TapOnScreen({"settings", "quit_buff"});
  } else if (!Config::menu) {
    TapOnScreen({"get_btn", "quit_btn", "no", "close", "exit"});
  }
}

bool Player::TapInWindow(std::initializer_list<std::string_view> controls) {
  const WindowPattern* window = Config::main->FrontScreen().winds.Find(rig_.TopWindow());
  return window && TapWithin(*window, controls);
}

bool Player::TapOnScreen(std::initializer_list<std::string_view> controls) {
  return TapWithin(Config::main->FrontScreen(), controls);
}

bool Player::TapWithin(const Container& container, std::initializer_list<std::string_view> controls) {
  std::optional<Vec2> at;
  const DisplayObject* missed = nullptr;  // Preferably one that is shown.
  for (const std::string_view control : controls) {
    container.ForEachDescendant([&](const DisplayObject& object) {
      if (at || object.name != control) return;
      at = rig_.Reach(object);
      if (!at && (!missed || (!IsShown(*missed) && IsShown(object)))) missed = &object;
    });
  }
  if (at) {
    rig_.TapAt(*at);
    miss_.clear();
  } else {
    miss_ = missed ? OutOfReach(*missed) : fmt::format("none of {} is there", fmt::join(controls, ", "));
  }
  return at.has_value();
}

std::string Player::OutOfReach(const DisplayObject& control) const {
  const Rect bounds = control.StageBounds();
  const Rect seen = Rect({}, rig_.stage().size).Intersection(bounds);
  const Vec2 at = (seen.IsEmpty() ? bounds : seen).Center();
  std::string where;
  if (!IsShown(control)) {
    where = "hidden";
  } else if (seen.IsEmpty()) {
    where = "off the stage";
  } else if (!IsTouchable(control)) {
    where = "untouchable";
  } else if (const DisplayObject* hit = rig_.stage().HitTest(at)) {
    where = "under " + NameOf(*hit);
  } else {
    where = "where nothing takes a tap";
  }
  return fmt::format("{} at {:.0f},{:.0f} is {}", control.name, at.x, at.y, where);
}

void Player::AnswerWindow(std::string_view kind) {
  if (TapInWindow({"yes", "ok_wall", "buy_wall_coin", "buy_heart_coin", "use_buff_now"})) return;
  if (hasty && Config::lvl && TapInWindow({"quit_btn"})) return;
  if (kind == "fail" && TapInWindow({!thrifty && OneIn(random_, 3) ? "continue_level" : "restart", "no_hearts"}))
    return;
  const bool tempted = OneIn(random_, 2);
  if (tempted && TapInWindow({"take_action", "send_rate", "rate_star_5", "fb_connect_btn", "post_about_win",
                              "post_about_win_after", "go_adv"})) {
    return;
  }
  CloseWindow();
}

void Player::CloseWindow() {
  TapInWindow({"no", "close_notify", "close_notify_base", "close_gift_base", "close_inviter", "accept_recall",
               "buff_ok", "buff_unlock_ok", "locked_buff_ok", "close_buy_buff", "close_instant_buff", "level_starter",
               "leave_level_to_map", "victory_map", "map"});
}

// Takes the smallest lot, and then leaves.
void Player::Shop() {
  has_shopped_ = !has_shopped_;
  TapOnScreen({has_shopped_ ? "take_lot" : "no_bank"});
}

// Among the levels of the map as it was built, which a download since then does not change.
void Player::FindLevel() {
  const auto& map = dynamic_cast<const MapManager&>(*Config::map);
  const Place goal = wanted.value_or(FurthestOpenLevel(*map.shown().data));
  const int shown = map.shown().cur_map;
  const std::string name = goal.map == shown  ? "lev_" + std::to_string(goal.level + 1)
                           : goal.map > shown ? "aru"
                                              : "ard";
  const auto control = map.Find(name);
  if (!control || !control->visible) {
    TapOnScreen({"spin_btn"});  // A download has added it, and the map shows it only after leaving and coming back.
  } else if (!TapOnScreen({name})) {
    Uncover(*control);
  }
}

// Taps away what covers the control if a tap takes it away, and else moves the map.
void Player::Uncover(const DisplayObject& control) {
  const Rect seen = Rect({}, rig_.stage().size).Intersection(control.StageBounds());
  const DisplayObject* cover = seen.IsEmpty() || !IsShown(control) ? nullptr : rig_.stage().HitTest(seen.Center());
  if (cover && std::ranges::count(kTappedAway, NameOf(*cover))) return rig_.TapAt(seen.Center());
  DragTowards(control);
}

// Roughly towards the middle, so that a tag also comes out from under a button. For a nearby one the finger rests
// before it lifts; for one further off than the finger goes, it flicks as it lifts, and the map coasts on.
void Player::DragTowards(const DisplayObject& object) {
  constexpr int kSteps = 20;
  const Vec2 size = rig_.stage().size;
  const Vec2 from = size / 2;
  const Vec2 gap = from + Vec2{random_.Between(-60, 60), random_.Between(-60, 60)} - object.StageBounds().Center();
  const Vec2 way{std::clamp(gap.x, -size.x / 3, size.x / 3), std::clamp(gap.y, -size.y / 3, size.y / 3)};
  const Vec2 slack{0, 20};
  const Vec2 flick{0, std::copysign(FlickFor(std::abs(gap.y - way.y)), gap.y)};
  rig_.Press(from - slack);
  for (int step = 0; step <= kSteps; ++step) rig_.Move(from + way * step / kSteps);
  rig_.Move(from + way + flick);
  rig_.Release(from + way + flick);
  ++drags_;
}

void Player::MakeMove() {
  const LevelManager& level = LiveLevel();
  if (level.IsBlocked() || !level.board().IsAtRest() || level.rules().HasItemsInFlight()) return;
  if (level.tutorial().IsActive()) {
    const TutorialOverlay* overlay = level.tutorial().overlay();
    if (overlay && overlay->IsMascotWalking()) return;
    AnswerTutorStep(rig_);
  } else if (level.boosters().IsSelecting() || (hasty && level.rules().CheckVictory(/*quit=*/true))) {
    TapOnScreen({"quit_buff", "settings"});
    return;
  } else {
    SwipeBest(rig_, random_);
    if (level.board().IsAtRest()) throw std::runtime_error("the swipe did not reach the board");
  }
  ++moves_;
}

std::string_view FrontScreenName() {
  if (Config::bank) return "bank";
  if (Config::menu) return "title";
  if (Config::map) return "map";
  if (Config::lvl) return "level";
  return Config::spin ? "spin" : "upgrade";
}

}  // namespace torvane
