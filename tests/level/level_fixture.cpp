/*
 * Puts a level built in memory in place of a live one, then drives it through the rig. Open copies
 * `level`, `script` and `levels_won` into the game, so tests must change those before they call
 * it.
 */
#include "level/level_fixture.h"

#include <algorithm>

namespace torvane {

LevelTest::LevelTest() {
  level = {.moves_cnt = 20, .tutor = true};
  for (auto& row : level.cells) row.fill(CellCode::kPlain);
  // Row 1, column 1 holds a 0 under the 1 of row 0, between two more 0s. Swapping the two turns
  // row 0 from 0 1 0 into 0 0 0, which is the line that Match counts on.
  level.tutor_cells = {{0, 1, 0, 2, 3, 4, 1, 2, 3}, {2, 0, 3, 4, 1, 2, 3, 4, 1}, {3, 4, 1, 2, 3, 4, 1, 2, 3}};
  // Out of reach, so a test that wants a win must lower at least the first star.
  SetStars(kNever, 2 * kNever, 3 * kNever);
  rig.Preset("coins", "50");
}

void LevelTest::Open(int number) {
  // For level 40 this presets 39 levels won, unless the test chose its own number.
  rig.PresetProgress(levels_won.value_or(number - 1));
  rig.OpenMap();
  EditLevel(rig, number, [this](LevelData& live) {
    // The assignment below replaces the whole record, so the live level's own identity and files
    // are carried over first.
    level.id = live.id;
    level.atlas = live.atlas;
    level.xml = live.xml;
    live = level;
  });
  if (!script.empty()) rig.EditGameData([&](GameData& data) { data.tutorials = {{0, number - 1, script}}; });
  rig.OpenLevel(number);
}

void LevelTest::Play(int number) {
  Open(number);
  StartLevel(rig);
}

void LevelTest::Match() {
  SwipeCell(rig, kMatch, Direction::kUp);
  WaitForRest(rig);
}

void LevelTest::SwipeInVain() {
  SwipeCell(rig, {0, 7}, Direction::kRight);
  WaitForRest(rig);
}

void LevelTest::Lose() {
  level.moves_cnt = 1;
  Open();
  ASSERT_FALSE(PlayToEnd(rig));
}

void LevelTest::Quit() {
  rig.TapAndWait("settings");
  rig.TapAndWait("quit_btn");
}

void LevelTest::SetStars(int first, int second, int third) {
  level.star_1 = first;
  level.star_2 = second;
  level.star_3 = third;
}

std::vector<std::string> LevelTest::Records(std::string_view action) {
  std::vector<std::string> records;
  for (const Pocket& pocket : Config::pockets) {
    // A record without a level yields an empty first part, so its entry starts with the space.
    if (pocket.action == action) records.push_back(pocket.level.value_or("") + " " + pocket.info);
  }
  return records;
}

int LevelTest::TimesPlayed(const std::string& sound) const {
  return static_cast<int>(std::ranges::count(rig.audio.played, sound));
}

}  // namespace torvane
