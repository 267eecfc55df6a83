/*
 * Plays levels with the bot, frame by frame, and records how each game went. Play alternates
 * thinking and swiping, while RunWhile alone advances the limit, the board and the frame count.
 * The board calls back through the listener methods, which feed the rules, and OnSettled turns the
 * rules' outcome into the board's verdict. PlayLevel makes a new game for each seed; PlaySetup::Of
 * gathers the tutorial swipes that go before the bot's own choices.
 */
#include "levels/play.h"

#include <optional>
#include <stdexcept>

#include "engine/frame_clock.h"
#include "level/level_rules.h"
#include "level/tutorial.h"
#include "support/bare_board.h"

namespace torvane {
namespace {

constexpr double kQuickestMove = 1.5;
constexpr double kSlowestMove = 2.5;
// An hour of game time for the whole game, not for one move, since frame_ is never reset.
constexpr int kPatienceFrames = 3600 * kStepsPerSecond;

// The level screen without the screen: it joins the game's own board to the game's own rules.
class BotGame final : public DeafListener {
 public:
  BotGame(const LevelData& level, const PlaySetup& setup, std::uint64_t seed)
      : level_(level),
        opening_(setup.opening),
        rules_(level),
        random_(~seed),
        bare_(level, *this, seed, setup.score_bonus) {}

  GameRecord Play() {
    RunToRest();
    while (IsOpen()) {
      // A frame number, not a duration. Items still in flight can hold the swipe back beyond it.
      const int thought = frame_ + StepsIn(random_.Between(kQuickestMove, kSlowestMove));
      RunWhile([&] { return IsOpen() && (frame_ < thought || rules_.HasItemsInFlight() || !board().IsAtRest()); });
      if (IsOpen()) MakeMove();
    }
    // A closed board has not yet reported the victory. The frames go on until OnVictory, so that
    // the score read below includes what was added meanwhile.
    RunWhile([this] { return !failed_ && !record_.won; });

    record_.score = rules_.score.points();
    record_.stars = record_.won ? rules_.score.stars() : 0;
    return record_;
  }

 private:
  Board& board() { return *bare_.board; }
  bool IsOpen() { return !failed_ && !board().IsClosed(); }
  int LimitUsed() const {
    return level_.IsTimed() ? level_.time_cnt - rules_.limit.time_cnt() : level_.moves_cnt - rules_.limit.moves_cnt();
  }

  template <typename Predicate>
  void RunWhile(Predicate condition) {
    for (; condition(); ++frame_) {
      if (frame_ > kPatienceFrames) throw std::runtime_error("a game does not end");
      // A reshuffle costs a timed level none of its time.
      if (!board().IsReshuffling()) rules_.limit.Tick();
      bare_.Step();
    }
  }

  void RunToRest() {
    RunWhile([this] { return IsOpen() && !board().IsAtRest(); });
  }

  void MakeMove() {
    const std::size_t made = record_.move_seconds.size();
    // MakeMove adds one entry per move, so the size is also the index of the next tutorial swipe.
    const std::optional<BotSwipe> swipe =
        made < opening_.size() ? opening_[made] : ChooseSwipe(board(), BotAims::Of(rules_.goals), random_);
    if (!swipe) throw std::runtime_error("a board at rest has no move");
    const int start = frame_;
    board().Swipe(swipe->from, swipe->direction);
    RunToRest();
    record_.move_seconds.push_back((frame_ - start) * kStepSeconds);
  }

  void Fly(GoalKind goal) {
    if (!rules_.LaunchItem(goal)) return;
    // The last item to land resumes the settling, so that the board can get a verdict that was
    // undecided before.
    bare_.stage.tweens().After(LevelRules::kMinFlightSeconds + random_.Next(), lifetime_, [this, goal] {
      rules_.LandItem(goal);
      if (!rules_.HasItemsInFlight()) board().ResumeSettle();
    });
  }

  void OnScore(int points, Vec2) override { rules_.AddScore(points); }
  void OnMoveSpent() override { rules_.limit.SpendMove(); }
  void OnClayCleared(Vec2) override { rules_.goals.Count(GoalKind::kClay); }
  void OnLockOpened(Vec2) override { rules_.goals.Count(GoalKind::kLock); }
  void OnStoneBroken(Vec2) override { rules_.goals.Count(GoalKind::kStone); }
  void OnSpecialItemCollected(Vec2) override { Fly(GoalKind::kSpecialItem); }
  void OnGemCollected(int kind, Vec2) override {
    if (const auto goal = rules_.goals.CollectorOf(kind)) Fly(*goal);
  }

  Verdict OnSettled() override {
    const Outcome outcome = rules_.Decide();
    // The board is told to play on even after a failure: it is failed_ that makes IsOpen false and
    // ends the game.
    failed_ |= outcome == Outcome::kFailed;
    record_.score_before_bonus = rules_.score.points();
    // With 7 moves used and the game still going on, at least 8 are needed. A win leaves this
    // value as it is, so winning on the eighth move records 8.
    if (outcome == Outcome::kPlayOn) record_.limit_needed = LimitUsed() + 1;
    if (outcome == Outcome::kUndecided) return Verdict::kUndecided;
    return outcome == Outcome::kWon ? Verdict::kWon : Verdict::kPlayOn;
  }
  void OnVictory() override { record_.won = true; }

  int MovesLeft() const override { return rules_.limit.moves_cnt(); }
  Vec2 CashInMoves() override {
    rules_.limit.ClearMoves();
    return {};
  }

  // This and opening_ refer to the caller's objects, which must outlive the game.
  const LevelData& level_;
  const std::vector<BotSwipe>& opening_;
  LevelRules rules_;
  Random random_;
  BareBoard bare_;
  Lifetime lifetime_;
  GameRecord record_;
  int frame_ = 0;
  bool failed_ = false;
};

}  // namespace

PlaySetup PlaySetup::Of(const GameData& data, int number) {
  PlaySetup setup{.score_bonus = data.score_bonus};
  for (const TutorialData& script : data.tutorials) {
    // script.lev counts from 0 within its map: with 60 levels before the map, lev 4 is level 65.
    if (data.LevelsBefore(script.map) + script.lev + 1 != number) continue;
    for (const TutorStep& step : script.steps) {
      if (!step.boosters.empty()) break;
      if (step.cells.empty()) continue;
      const TutorCell& cell = step.cells.front();
      if (const auto direction = DirectionOf(cell.move)) setup.opening.push_back({{cell.row, cell.column}, *direction});
    }
  }
  return setup;
}

std::vector<GameRecord> PlayLevel(const LevelData& level, const PlaySetup& setup, std::uint64_t first_seed, int games) {
  std::vector<GameRecord> records;
  records.reserve(games);
  // Seeds follow one another: from 100, three games use 100, 101 and 102.
  for (int game = 0; game < games; ++game) records.push_back(BotGame(level, setup, first_seed + game).Play());
  return records;
}

}  // namespace torvane
