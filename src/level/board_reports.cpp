// The level's side of BoardListener.

#include "board/board.h"
#include "level/boosters.h"
#include "level/floating_texts.h"
#include "level/level_manager.h"
#include "level/tutorial.h"
#include "shell/config.h"
#include "shell/sound.h"

namespace torvane {

// The rules take the points first, and their answer decides whether the star check runs. The text
// gets the position as reported, while the flights below get stage coordinates.
void LevelManager::OnScore(int points, Vec2 position) {
  const bool earned_star = rules_->AddScore(points);
  cont_left_->meter().UpdateScore();
  if (earned_star) flights_->CheckScore();
  texts_->CreateScoreInfo(points, position);
}

void LevelManager::OnMoveSpent() {
  // The counter is refreshed only when SpendMove reports true.
  if (rules_->limit.SpendMove()) cont_left_->limit().UpdateMoves();
}

void LevelManager::PlaySound(std::string_view name) { PlayEffect(name); }

void LevelManager::OnClayCleared(Vec2 position) { flights_->CheckCell(GoalKind::kClay, OnStage(position)); }

void LevelManager::OnLockOpened(Vec2 position) { flights_->CheckCell(GoalKind::kLock, OnStage(position)); }

void LevelManager::OnStoneBroken(Vec2 position) { flights_->CheckCell(GoalKind::kStone, OnStage(position)); }

void LevelManager::OnGemCollected(int kind, Vec2 position) {
  // A gem kind that no goal collects is ignored here.
  if (const auto goal = rules_->goals.CollectorOf(kind)) {
    flights_->CollectItem(*goal, OnStage(position));
  }
}

void LevelManager::OnSpecialItemCollected(Vec2 position) {
  flights_->CollectItem(GoalKind::kSpecialItem, OnStage(position));
}

// Also under a window, where the last bounce of a cascade or the last goal item can end: the result opens on top.
Verdict LevelManager::OnSettled() {
  // A failed level opens its result here but still answers kPlayOn, like any other decided outcome
  // except a win. A win only stops the running buff and returns kWon; Victory is not called until
  // OnVictory.
  const Outcome outcome = rules_->Decide();
  if (outcome == Outcome::kUndecided) return Verdict::kUndecided;
  if (outcome == Outcome::kFailed) FailLevel();
  if (outcome != Outcome::kWon) return Verdict::kPlayOn;
  boosters_->StopBuff();
  return Verdict::kWon;
}

void LevelManager::OnCascadeEnded(int destroyed_cells) { texts_->CreatePhrase(destroyed_cells); }

void LevelManager::OnNoCombinations() { texts_->CreateCommonPhrase(Config::Text("no_combinations")); }

void LevelManager::OnBoardOpened(bool first) {
  // With an active tutorial, the first opening starts it and later ones show nothing; otherwise
  // every opening shows the start phrase.
  if (!tutorial_->IsActive()) {
    texts_->CreateCommonPhrase(Config::Text("go_word"));
  } else if (first) {
    tutorial_->RunTutorial();
  }
}

void LevelManager::OnVictory() { Victory(); }

// A timed level is never out of moves, even when its time is used up.
bool LevelManager::IsOutOfMoves() const { return !rules_->limit.timed() && rules_->limit.IsUsedUp(); }

bool LevelManager::AllowSwipe(Cell from, Direction direction) { return tutorial_->CheckTutorAction(from, direction); }

// Hints wait during the tutorial and while the player is choosing with a booster.
bool LevelManager::HoldsHintsBack() const { return tutorial_->IsActive() || boosters_->IsSelecting(); }

void LevelManager::OnSwitchSpent() { boosters_->Charge(BoosterId::kSwitch); }

// Timed levels report 0, since their limit is not counted in moves.
int LevelManager::MovesLeft() const { return rules_->limit.timed() ? 0 : rules_->limit.moves_cnt(); }

// Empties the limit before the counter is shown again, then returns where that counter is on the
// stage. A caller that needs the number of moves must ask MovesLeft first.
Vec2 LevelManager::CashInMoves() {
  rules_->limit.ClearMoves();
  cont_left_->limit().ShowMoves();
  return cont_left_->limit().CounterOnStage();
}

std::string LevelManager::Text(std::string_view string_id) const { return Config::Text(string_id); }

// Board positions are local to the board's `par_cont()`, while the flights start from stage
// coordinates.
Vec2 LevelManager::OnStage(Vec2 board_position) const { return board_->par_cont()->LocalToStage(board_position); }

}  // namespace torvane
