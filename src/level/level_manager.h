#pragma once

#include <memory>
#include <optional>

#include "board/board_listener.h"
#include "engine/atlas.h"
#include "level/level_rules.h"
#include "level/victory.h"
#include "shell/countdown.h"
#include "shell/game_data.h"
#include "shell/screens.h"

namespace torvane {

class Board;
class Boosters;
class FloatingTexts;
class Garden;
class GoalFlights;
class LeftPanel;
class RightPanel;
class Tutorial;

// One play of one level. It hands the player's touches to the board and what the board reports to the rules and the
// panels. While a window is open the board stands still and only the windows' controls act.
class LevelManager final : public LevelScreen, private BoardListener {
 public:
  LevelManager();
  ~LevelManager() override;

  void InitLevel(int level, int map) override;
  void CreateWindow(std::string_view kind) override;
  void AlignUI() override;

  const GameData& data() const { return *data_; }
  const LevelData& level() const { return data_->Level(place_.cur_map, place_.cur_loc); }
  const LevelPlace& place() const { return place_; }
  const Atlas& atlas() const { return atlas_; }
  const LevelRules& rules() const { return *rules_; }
  const Board& board() const { return *board_; }
  const Boosters& boosters() const { return *boosters_; }
  const Tutorial& tutorial() const { return *tutorial_; }
  const RightPanel& cont_right() const { return *cont_right_; }

 private:
  // Setting up, and the course of the level.
  void CreateBase();
  void CreateLayers();
  void StartPlay();
  void Victory();
  void TuckUnderFriends();
  void FailLevel();

  // Input and the frame loop.
  void onTouch(const Touch& touch) override;
  void HandleTouch(DisplayObject& control, Vec2 position);
  void TouchCell(Cell cell, Vec2 position);
  void TapBooster(DisplayObject& control);
  void Framer() override;

  // What the board reports and asks.
  void OnScore(int points, Vec2 position) override;
  void OnMoveSpent() override;
  void PlaySound(std::string_view name) override;
  void OnClayCleared(Vec2 position) override;
  void OnLockOpened(Vec2 position) override;
  void OnStoneBroken(Vec2 position) override;
  void OnGemCollected(int kind, Vec2 position) override;
  void OnSpecialItemCollected(Vec2 position) override;
  Verdict OnSettled() override;
  void OnCascadeEnded(int destroyed_cells) override;
  void OnNoCombinations() override;
  void OnBoardOpened(bool first) override;
  void OnVictory() override;
  bool IsOutOfMoves() const override;
  bool AllowSwipe(Cell from, Direction direction) override;
  bool HoldsHintsBack() const override;
  void OnSwitchSpent() override;
  int MovesLeft() const override;
  Vec2 CashInMoves() override;
  std::string Text(std::string_view string_id) const override;
  Vec2 OnStage(Vec2 board_position) const;

  // What the windows' controls do.
  void AddWindowControls();
  // Takes every touch while a window is open.
  void onLevelWindowTouch(const Touch& touch);
  void Quit(DisplayObject& control);
  void LeaveLevel(DisplayObject& control);
  void Restart();
  void RestartOrOfferHearts();
  void Buy(int price, std::string_view grant_id, const DisplayObject& control);
  void RunReward(std::string_view grant_id);
  void ContinueGame();

  std::shared_ptr<const GameData> data_;
  LevelPlace place_;
  Atlas atlas_;
  std::optional<LevelRules> rules_;
  std::unique_ptr<Board> board_;
  std::unique_ptr<Boosters> boosters_;

  // From the bottom up. The board's layers lie above `dark_`.
  Ref<Garden> garden_;
  Ref<LeftPanel> cont_left_;
  Ref<Image> dark_;
  Ref<RightPanel> cont_right_;
  Ref<GoalFlights> flights_;
  Ref<FloatingTexts> texts_;
  Ref<Tutorial> tutorial_;

  NoticeDelay notice_delay_{.prize_cnt = NoticeDelay::prize_max};
  bool running_ = false;  // The board moves and the clock ticks.
  bool won_ = false;
};

}  // namespace torvane
