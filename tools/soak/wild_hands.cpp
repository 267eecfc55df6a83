/*
 * Turns random draws into presses, moves and releases on the rig. Every gesture but the repeated
 * tap goes through Press and Lift, which keep in fingers_ where each finger is down, or nothing if
 * it is up. FindControl picks the targets and keeps count in taps_, so that rarely tried controls
 * get their turn.
 */
#include "soak/wild_hands.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/grid.h"
#include "level/right_panel.h"
#include "soak/world/chance.h"
#include "support/level_play.h"

namespace torvane {

void WildHands::TapControl() {
  const std::optional<Vec2> at = FindControl();
  if (!at) return;
  // The second finger lands before the first has lifted, and so acts on a screen that has changed under it.
  const std::optional<Vec2> other = OneIn(random_, 8) ? FindControl() : std::nullopt;
  Press(0, *at);
  if (other) Press(1, *other);
  Lift(0);
  if (other) Lift(1);
  if (OneIn(random_, 10)) rig_.TapAt(*at);
}

void WildHands::Fidget() {
  const int finger = random_.Below(std::ssize(fingers_));
  std::optional<Vec2>& at = fingers_[finger];
  if (!at) {
    // Half the time, and whenever no control is within reach, the finger lands anywhere.
    Press(finger, (OneIn(random_, 2) ? FindControl() : std::nullopt).value_or(Anywhere()));
  } else if (OneIn(random_, 2)) {
    Lift(finger);
  } else {
    // Writes through to fingers_, so that a later Lift releases where the finger went last.
    at = OneIn(random_, 4) ? Anywhere() : *at + Vec2{random_.Between(-70, 70), random_.Between(-70, 70)};
    rig_.Move(*at, finger);
  }
}

void WildHands::Swipe() {
  const Vec2 from =
      Config::lvl ? CellPosition(AnyOf(random_, LiveLevel().board().grid().Forwards())->cell) : Anywhere();
  const Vec2 step{random_.Between(-50, 50), random_.Between(-50, 50)};
  Press(0, from);
  // Four equal steps: {30, -10} ends 120 across and -40 down from the start.
  for (int i = 0; i < 4; ++i) rig_.Move(*fingers_[0] += step);
  Lift(0);
}

void WildHands::TapBooster() {
  if (!Config::lvl || LiveLevel().cont_right().buffs().empty()) return;
  const std::optional<Vec2> at = rig_.Reach(*AnyOf(random_, LiveLevel().cont_right().buffs()));
  if (!at) return;
  Press(0, *at);
  Lift(0);
}

bool WildHands::LiftAll() {
  // Has to be read before the loop, which empties the slots.
  const bool any = std::ranges::any_of(fingers_, &std::optional<Vec2>::has_value);
  for (int finger = 0; finger < std::ssize(fingers_); ++finger) Lift(finger);
  return any;
}

std::optional<Vec2> WildHands::FindControl() {
  struct Candidate {
    double rank;
    const DisplayObject* object;
    std::string family;
  };
  const std::string window = rig_.TopWindow();
  const Screen& screen = Config::main->FrontScreen();
  const Container* area = screen.winds.Find(window);
  // Without a window the whole screen is searched, and now and then also with one, which brings in
  // controls that lie beneath it.
  if (!area || OneIn(random_, 6)) area = &screen;

  // Numbered controls, such as the map's tags, share their turns.
  std::vector<Candidate> candidates;
  area->ForEachDescendant([&](const DisplayObject& object) {
    if (object.name.empty() || !object.touchable || !object.visible) return;
    // Cut at the first digit, so "tag12" and "tag7" both count as "tag". A name without digits is
    // kept whole.
    std::string family = window + object.name.substr(0, object.name.find_first_of("0123456789"));
    // The random part lets a family with 5 taps (5 + 0.2) go before one with 2 (2 + 3.5). Braces
    // evaluate from left to right, so the count is read before the name is moved away.
    candidates.push_back({static_cast<double>(taps_[family]) + random_.Between(0, 4), &object, std::move(family)});
  });
  std::ranges::sort(candidates, {}, &Candidate::rank);
  // A hit test is dear, so each family gets one try, with a member that is on the stage.
  std::set<std::string_view> tried;
  // The set holds views into these strings, so the candidates must not be moved or changed from
  // here on.
  for (const auto& [rank, object, family] : candidates) {
    if (tried.contains(family) || Rect({}, rig_.stage().size).Intersection(object->StageBounds()).IsEmpty()) continue;
    tried.insert(family);
    // Counted even if the control proves out of reach; otherwise a covered one would stay at the
    // front of the queue.
    ++taps_[family];
    if (const std::optional<Vec2> at = rig_.Reach(*object)) return at;
  }
  return std::nullopt;
}

// A mouse can be dragged out of the window.
Vec2 WildHands::Anywhere() {
  return {random_.Between(-20, Config::space + 20), random_.Between(-20, kStageHeight + 20)};
}

void WildHands::Press(int finger, Vec2 at) {
  // A finger that is still down is released first, so the rig never gets two presses in a row from
  // it.
  Lift(finger);
  fingers_[finger] = at;
  rig_.Press(at, finger);
}

void WildHands::Lift(int finger) {
  if (const auto at = std::exchange(fingers_[finger], std::nullopt)) rig_.Release(*at, finger);
}

}  // namespace torvane
