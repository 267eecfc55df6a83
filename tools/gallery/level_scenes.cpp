/*
 * Builds the gallery's scenes of a level: each plays a rig to a chosen moment and leaves it there.
 * The helpers stack up, from opening an edited level to playing swipes, using boosters, winning or
 * failing. Every scene opens its level anew, so none depends on another. Fixed seeds for the
 * choice of swipes and fixed waits are there to bring a scene to the same moment each time.
 */
#include "board/board.h"
#include "board/grid.h"
#include "gallery/scenes.h"
#include "support/level_play.h"

namespace torvane {
namespace {

using enum BoosterId;
using Edit = std::function<void(LevelData&)>;

constexpr int kShownLevel = 40;

// A board with one of everything, and three goals.
LevelData Showcase(const LevelData& base) {
  // One string per row and one digit per cell; the digit is the number of its CellCode. Each
  // string has to be kBoardSize long.
  constexpr std::array<std::string_view, kBoardSize> kCodes = {"011111110", "112222211", "123333321",
                                                               "111151111", "811161118", "111151111",
                                                               "111111111", "110111011", "010111010"};
  // Only the id and the look of the real level are kept. Fields not set here or below fall back to
  // their defaults.
  LevelData level{.id = base.id, .atlas = base.atlas, .xml = base.xml, .moves_cnt = 24};
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      level.cells[row][column] = static_cast<CellCode>(kCodes[row][column] - '0');
    }
  }
  level.star_1 = 600, level.star_2 = 1500, level.star_3 = 2400;
  level.search_1 = 3, level.search_1_cnt = 30;
  level.conditions = {Condition::kBrick, Condition::kSearch1};
  level.buffs = {kOneCell, kBigBoom, kPlusMove};
  level.finalize = true;
  return level;
}

// Leaves the score as the single goal. The special items become plain cells, as no goal asks for
// them any more.
void ScoreOnly(LevelData& level) {
  for (auto& row : level.cells) std::ranges::replace(row, CellCode::kSpecialItem, CellCode::kPlain);
  level.conditions = {Condition::kStar};
  level.type_num = 4;
}

// The progress has to be set before the map opens, and the level edited before it is opened.
// `edit` runs after Showcase, so it can override anything there.
void Open(Rig& rig, const Edit& edit = nullptr, int number = kShownLevel) {
  rig.PresetProgress(number - 1);
  rig.OpenMap();
  EditLevel(rig, number, [&](LevelData& level) {
    level = Showcase(level);
    if (edit) edit(level);
  });
  rig.OpenLevel(number);
}

// With 0 swipes this is a level that has just been started. Each swipe waits for the board to rest
// before the next is chosen, and the last seconds let slower effects finish.
void Play(Rig& rig, int swipes, const Edit& edit = nullptr, int number = kShownLevel) {
  Open(rig, edit, number);
  StartLevel(rig);
  Random random(1);
  for (int i = 0; i < swipes; ++i) {
    SwipeBest(rig, random);
    WaitForRest(rig);
  }
  rig.RunSeconds(3);
}

// `frames` counts from the tap that sets the booster off, so it picks the moment of the blast: 22
// for the blast itself, 95 for the flights.
void Blast(Rig& rig, int frames) {
  Play(rig, 2);
  TapBooster(rig, kBigBoom);
  rig.TapAt(CellPosition({3, 4}));
  rig.Run(frames);
}

void SuperBonus(Rig& rig, double seconds, const Edit& edit = ScoreOnly) {
  Play(rig, 0, edit);
  Random random(1);
  // Swipes until the board closes. The wait accepts a closed board too, because the last swipe may
  // close it before it comes to rest.
  while (!LiveLevel().board().IsClosed()) {
    SwipeBest(rig, random);
    rig.RunUntil([] { return LiveLevel().board().IsAtRest() || LiveLevel().board().IsClosed(); });
  }
  rig.RunSeconds(seconds);
}

// Gems on their way in from above the board.
int GemsAbove() {
  // A zone can be empty, so its gem is tested before its height is read.
  return static_cast<int>(std::ranges::count_if(LiveLevel().board().grid().Forwards(),
                                                [](const Zone* zone) { return zone->gem && zone->gem->y < 0; }));
}

void Win(Rig& rig) {
  Open(rig, ScoreOnly);
  PlayToEnd(rig);
  rig.RunSeconds(1.1);
}

// One move is not meant to reach the showcase's goals. `boosters` cuts the list of three from its
// end, so 1 leaves only kOneCell.
void Fail(Rig& rig, std::size_t boosters = 3) {
  Open(rig, [boosters](LevelData& level) {
    level.moves_cnt = 1;
    level.buffs.resize(boosters);
  });
  PlayToEnd(rig);
  rig.RunSeconds(2);
}

// The purse and the hearts are set before Fail opens the map. The tap then needs the window that
// the failed level has brought up.
void NeedHearts(Rig& rig) {
  rig.Preset("hearts", "2");
  rig.Preset("hearts_time", std::to_string(rig.clock.now_ms));
  rig.Preset("coins", "50");
  Fail(rig);
  rig.TapAndWait("no_hearts");
}

// A lower `number` also means less progress, which is how the scene of the locked booster gets its
// state with level 10.
void OpenBooster(Rig& rig, BoosterId id, int number = kShownLevel) {
  Play(rig, 0, nullptr, number);
  TapBooster(rig, id);
  rig.Wait();
}

void OpenSettings(Rig& rig) {
  Play(rig, 3);
  rig.TapAndWait("settings");
}

}  // namespace

// The commas inside the short scenes run their steps from left to right, so presets and served
// friends come before the level opens.
std::vector<Scene> LevelScenes() {
  return {
      {"level_start", [](Rig& rig) { Open(rig), rig.Wait(); }},
      {"level_start_one_goal", [](Rig& rig) { Open(rig, ScoreOnly), rig.Wait(); }},
      {"level_play", [](Rig& rig) { Play(rig, 9); }},
      {"level_timed",
       [](Rig& rig) {
         // Trades the moves for 120 seconds. The third star is raised to 9000, out of the
         // showcase's range of 2400.
         Play(rig, 5, [](LevelData& level) {
           ScoreOnly(level), level.moves_cnt = 0, level.time_cnt = 120, level.star_3 = 9000;
         });
       }},
      {"level_blast", [](Rig& rig) { Blast(rig, 22); }},
      {"level_flights", [](Rig& rig) { Blast(rig, 95); }},
      {"level_phrase", [](Rig& rig) { Blast(rig, 1), WaitForRest(rig), rig.Run(62); }},
      {"level_bonus_title", [](Rig& rig) { SuperBonus(rig, 1.5); }},
      {"level_bonus_blasts",
       [](Rig& rig) {
         SuperBonus(rig, 0);
         // Two waits in a row: first until the bonus has used up the moves that were left, then
         // until the board has work pending. The 14 frames after that carry the picture into the
         // blasts.
         rig.RunUntil([] { return LiveLevel().rules().limit.IsUsedUp(); });
         rig.RunUntil([] { return LiveLevel().board().HasPendingWork(); });
         rig.Run(14);
       }},
      {"level_bonus_refill",
       [](Rig& rig) {
         // Two moves are left for the bonus, so that the board is still mostly full when it refills.
         SuperBonus(rig, 0, [](LevelData& level) { ScoreOnly(level), level.moves_cnt = 3; });
         rig.RunUntil([] { return LiveLevel().rules().limit.IsUsedUp(); });
         // At least three gems must be on their way in, so that the refill can be seen.
         rig.RunUntil([] { return GemsAbove() >= 3; });
         rig.Run(14);
       }},
      {"level_booster_selected", [](Rig& rig) { OpenBooster(rig, kOneCell); }},
      {"level_booster_locked", [](Rig& rig) { OpenBooster(rig, kBigBoom, 10); }},
      {"level_booster_instant", [](Rig& rig) { OpenBooster(rig, kPlusMove); }},
      {"level_booster_buy", [](Rig& rig) { rig.Preset("buffSave", R"({"big_boom":-1})"), OpenBooster(rig, kBigBoom); }},
      {"level_settings", OpenSettings},
      {"level_leave", [](Rig& rig) { OpenSettings(rig), rig.TapAndWait("quit_btn"); }},
      {"level_busy", [](Rig& rig) { OpenSettings(rig), rig.social.holding = true, rig.TapAndWait("fb_login_btn"); }},
      {"level_logged_in", [](Rig& rig) { OpenSettings(rig), rig.TapAndWait("fb_login_btn"); }},
      {"level_fail", [](Rig& rig) { Fail(rig); }},
      {"level_fail_one_booster", [](Rig& rig) { Fail(rig, 1); }},
      {"level_need_hearts", NeedHearts},
      {"level_got_hearts", [](Rig& rig) { NeedHearts(rig), rig.TapAndWait("buy_heart_coin"); }},
      {"level_continued",
       [](Rig& rig) { rig.Preset("coins", "50"), Fail(rig), rig.TapAndWait("continue_level"), rig.Wait(); }},
      {"level_victory", [](Rig& rig) { ServeFriends(rig), Win(rig); }},
      {"level_need_login", [](Rig& rig) { Win(rig), rig.TapAndWait("init_invite"); }},
      {"level_invite", [](Rig& rig) { ServeFriends(rig), Win(rig), rig.TapAndWait("init_invite"); }},
  };
}

}  // namespace torvane
