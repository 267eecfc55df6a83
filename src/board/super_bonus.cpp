/*
 * Plays the closing fireworks in rounds. After the title, RunFinalBoom fires the special gems on
 * the board; a round that finds none turns the remaining moves into lights instead, and one with
 * neither reports the win. The lights fly to the cells in actual_, and the last to arrive starts
 * the timer for FireLineGems, so that list must stay unchanged until then.
 */
#include "board/super_bonus.h"

#include <algorithm>
#include <iterator>

#include "board/board_parts.h"
#include "engine/stage.h"
#include "engine/text_field.h"

namespace torvane {
namespace {

// Matches the longest title animations: splash and text end at 1.5 + 1 seconds, the cat at 2.2 +
// 0.3.
constexpr double kTitleSeconds = 2.5;
constexpr double kFuseSeconds = 0.5;  // From the last light's arrival to the blasts.
constexpr double kLightScatter = 8;

bool IsSpecialGem(const Zone* zone) { return zone->power > kPlainGem; }

}  // namespace

void SuperBonus::FinalBoomTitle() {
  // The same two conditions that RunFinalBoom tests, so a title is not shown with nothing to
  // follow.
  if (std::ranges::any_of(board_.grid.Backwards(), IsSpecialGem) || board_.listener.MovesLeft() > 0) {
    CreateBoomTitle();
  } else {
    board_.cascade.Win();
  }
}

void SuperBonus::Stop() {
  // The title's timer and the lights' callbacks use `this` and are tied to this lifetime, so it is
  // renewed when the show stops, including on destruction.
  lifetime_.Renew();
  scene_->RemoveChildren();
  scene_->RemoveFromParent();
}

void SuperBonus::CreateBoomTitle() {
  scene_->touchable = false;
  // Has to precede ShowText, which reads the stage's width through scene_.
  board_.setup.screen.AddChild(scene_);

  // The scene is in stage units, so a point on the board must be converted first.
  const Vec2 centre = board_.layers.par_cont->LocalToStage(board_.grid.size() / 2);
  ShowSplash(centre);
  ShowCat(centre);
  ShowText(centre);
  board_.tweens.After(kTitleSeconds, lifetime_, [this] { RunFinalBoom(); });
}

void SuperBonus::ShowSplash(Vec2 centre) {
  const auto splash = scene_->Add<Image>(board_.setup.common_atlas["load_splash"]);
  CentreOn(*splash, centre);
  splash->alpha = 0;
  board_.tweens.To(*splash, 1, {.alpha = 1, .rotation = -2}, {.delay = 0.5});
  board_.tweens.To(*splash, 1, {.alpha = 0, .rotation = 0}, {.delay = 1.5}).ThenRemove();
}

void SuperBonus::ShowCat(Vec2 centre) {
  const auto cat = scene_->Add<Image>(board_.setup.common_atlas["bonuscat"]);
  // Starts 500 below the centre, shoots up to 30 above it, stretched, then settles 30 below.
  CentreOn(*cat, centre + Vec2{0, 500});
  board_.tweens.To(*cat, 0.5, {.y = centre.y - 30, .scale_y = 1.2}).Then(lifetime_, [this] {
    board_.listener.PlaySound("start_game");
  });
  board_.tweens.To(*cat, 0.3, {.y = centre.y + 30, .scale_y = 1}, {.delay = 0.5});
  board_.tweens.To(*cat, 0.3, {.alpha = 0, .scale = 0.5}, {.delay = 2.2}).ThenRemove();
}

void SuperBonus::ShowText(Vec2 centre) {
  // A stage 800 wide gives a box of 720; from 1000 upwards the width stays at 900.
  const Vec2 box{std::min(900.0, 0.9 * scene_->GetStage()->size.x), 140};
  const auto text = scene_->Add<TextField>(board_.setup.font, box, board_.listener.Text("super_bonus_text"), 50);
  CentreOn(*text, centre + Vec2{0, 60});
  text->alpha = 0;
  text->SetScale(0.5);
  board_.tweens.To(*text, 1, {.alpha = 1, .scale = 1}, {.delay = 0.5});
  board_.tweens.To(*text, 1, {.alpha = 0, .scale = 0.5}, {.delay = 1.5}).ThenRemove();
}

void SuperBonus::RunFinalBoom() {
  bool fired = false;
  for (Zone* zone : board_.grid.Backwards()) {
    if (!IsSpecialGem(zone)) continue;
    // The call below does not ask for takes_chaser, so a chaser gem is fired as a line gem of kind
    // 1.
    if (zone->power == kChaserGem) {
      zone->power = kLineGem;
      zone->type = 1;
    }
    board_.destruction.DestroyCell(*zone);
    fired = true;
  }

  if (fired) {
    board_.cascade.ViewEmpty();
  } else if (board_.listener.MovesLeft() > 0) {
    RunMovesBoom();
  } else {
    board_.cascade.Win();
  }
}

void SuperBonus::RunMovesBoom() {
  std::vector<Zone*> candidates;
  std::ranges::copy_if(board_.grid.Backwards(), std::back_inserter(candidates), &Zone::exists);

  actual_.clear();
  // Ends at whichever runs out first: 5 moves with 3 free cells send 3 lights. Erasing the chosen
  // cell keeps it from being drawn twice.
  for (int moves = board_.listener.MovesLeft(); moves > 0 && !candidates.empty(); --moves) {
    // The last candidate, the top left cell, is drawn only when no other is left.
    const auto chosen = candidates.begin() + board_.random.Below(static_cast<int>(candidates.size()) - 1);
    actual_.push_back(*chosen);
    candidates.erase(chosen);
  }
  std::ranges::reverse(actual_);

  const Vec2 counter = board_.listener.CashInMoves();
  board_.setup.screen.BringToFront(*scene_);
  for (Zone* zone : actual_) SendLight(counter, *zone);
}

void SuperBonus::SendLight(Vec2 counter, Zone& zone) {
  Random& random = board_.random;
  const Vec2 scatter{random.Between(-kLightScatter, kLightScatter), random.Between(-kLightScatter, kLightScatter)};
  const double seconds = random.Between(0.5, 0.8);
  // With the flight time, a light arrives 0.6 to 1.4 seconds from now, in no fixed order, hence
  // the count of lights in flight. The delay also lets the whole batch be counted before the first
  // arrives.
  const double delay = random.Between(0.1, 0.6);
  const Vec2 goal = board_.layers.par_cont->LocalToStage(zone.Position());

  const Ref<Clip> light = board_.effects.MakeLight(counter + scatter);
  scene_->AddChild(light);
  ++lights_in_flight_;
  board_.tweens.To(*light, seconds, {.x = goal.x, .y = goal.y, .scale = 1.4}, {.delay = delay})
      .Then(lifetime_, [this, &zone, &arrived = *light] {
        // The callback has only a reference to the light, and this may drop its last owner, so it
        // is not used afterwards.
        arrived.RemoveFromParent();
        zone.PerformFour();
        CheckLights();
      });
}

void SuperBonus::CheckLights() {
  if (--lights_in_flight_ == 0) board_.tweens.After(kFuseSeconds, lifetime_, [this] { FireLineGems(); });
}

void SuperBonus::FireLineGems() {
  for (Zone* zone : actual_) {
    board_.destruction.DestroyCell(*zone, {.axis = director_});
    // Three cells fire vertically, horizontally and vertically. The axis is kept between batches,
    // so the next would begin horizontally.
    director_ = Across(director_);
  }
}

}  // namespace torvane
