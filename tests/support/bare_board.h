#pragma once

#include <cstdint>
#include <memory>

#include "board/board.h"
#include "engine/stage.h"
#include "shell/game_data.h"

namespace torvane {

// A board alone on a stage, with blank pictures: it needs no assets, graphics or global state.
class BareBoard {
 public:
  BareBoard(const LevelData& level, BoardListener& listener, std::uint64_t seed, GameData::ScoreBonus score_bonus);

  // One frame; with `paused`, one under a window, in which only the tweens run.
  void Step(bool paused = false);
  // Both the level atlas and the common one.
  const Atlas& atlas() const { return atlas_; }

  Stage stage;

 private:
  Random random_;
  Atlas atlas_;

 public:
  std::unique_ptr<Board> board;
};

// A level that takes no notice of its board and never ends. Override what matters.
class DeafListener : public BoardListener {
 public:
  void OnScore(int, Vec2) override {}
  void OnMoveSpent() override {}
  void PlaySound(std::string_view) override {}
  void OnClayCleared(Vec2) override {}
  void OnLockOpened(Vec2) override {}
  void OnStoneBroken(Vec2) override {}
  void OnGemCollected(int, Vec2) override {}
  void OnSpecialItemCollected(Vec2) override {}
  Verdict OnSettled() override { return Verdict::kPlayOn; }
  void OnCascadeEnded(int) override {}
  void OnNoCombinations() override {}
  void OnBoardOpened(bool) override {}
  void OnVictory() override {}
  bool IsOutOfMoves() const override { return false; }
  bool AllowSwipe(Cell, Direction) override { return true; }
  bool HoldsHintsBack() const override { return false; }
  void OnSwitchSpent() override {}
  int MovesLeft() const override { return 0; }
  Vec2 CashInMoves() override { return {}; }
  std::string Text(std::string_view) const override { return {}; }
};

}  // namespace torvane
