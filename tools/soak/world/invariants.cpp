#include "soak/world/invariants.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "shell/config.h"
#include "shell/hearts.h"
#include "shell/progress.h"
#include "support/level_play.h"

namespace torvane {
namespace {

// Two or three times what each screen comes to at its fullest. The bank may lie over any of them.
Stage::Census Ceiling() {
  Stage::Census ceiling{.objects = 500, .tweens = 40, .frame_listeners = 2, .touch_listeners = 12, .emitters = 12};
  if (Config::map || Config::lvl) ceiling.objects = 1500;
  if (Config::lvl) ceiling.tweens = 800;
  return ceiling;
}

LevelProgress& RowOf(ProgressTable& table, int map, int level) {
  if (std::ssize(table) <= map) table.resize(map + 1);
  if (std::ssize(table[map]) <= level) table[map].resize(level + 1);
  return table[map][level];
}

// Those of the game data, in order, with their rows. Rows beyond its end stay in the table, but nothing reads them.
void ForEachLevel(const auto& visit) {
  const GameData& data = *Config::locs;
  for (int map = 0; map < data.MapCount(); ++map) {
    for (int level = 0; level < data.LevelCount(map); ++level) visit(map, level, ProgressOf(map, level));
  }
}

void ForEachRow(const ProgressTable& table, const auto& visit) {
  for (int map = 0; map < std::ssize(table); ++map) {
    for (int level = 0; level < std::ssize(table[map]); ++level) visit(map, level, table[map][level]);
  }
}

void RequireKept(const ProgressTable& earlier) {
  ForEachRow(earlier, [](int map, int level, const LevelProgress& before) {
    const LevelProgress now = ProgressOf(map, level);
    if (now.stars >= before.stars && now.open >= before.open) return;
    throw std::runtime_error(fmt::format("level {} of map {} had {} stars and now has {}; open was {} and is {}",
                                         level + 1, map + 1, before.stars, now.stars, before.open, now.open));
  });
}

// A recall first opens levels on the server's word alone, and takes back those for which no score follows. So only a
// level with a score counts, and the one after it, both as the game data in use lays them out.
void NoteEarned(ProgressTable& earned) {
  bool after_win = true;
  ForEachLevel([&](int map, int level, const LevelProgress& row) {
    const bool won = row.open && row.stars > 0 && row.score > 0;
    if (won || after_win) RowOf(earned, map, level) = {.open = row.open, .stars = won ? row.stars : 0};
    after_win = won;
  });
}

// The place after a win moves when a download changes the lengths of the maps, and a recall may close the old one. What
// was won stays won.
void ForgetFollowers(ProgressTable& table) {
  for (std::vector<LevelProgress>& rows : table) {
    for (LevelProgress& noted : rows) noted.open = noted.open && noted.stars > 0;
  }
}

std::vector<int> MapLengths() {
  std::vector<int> lengths;
  for (int map = 0; map < Config::locs->MapCount(); ++map) lengths.push_back(Config::locs->LevelCount(map));
  return lengths;
}

}  // namespace

void Require(bool condition, std::string_view complaint) {
  if (!condition) throw std::runtime_error(std::string(complaint));
}

void Invariants::CheckState() {
  Require(Config::hearts >= 0 && Config::hearts <= kMaxHearts, "the hearts are out of range");
  Require(Config::coins >= 0 && Config::coins_total >= 0, "the coins are negative");
  if (std::vector<int> lengths = MapLengths(); lengths != map_lengths_) {
    ForgetFollowers(won_here_);
    ForgetFollowers(earned_);
    map_lengths_ = std::move(lengths);
  }
  NoteVictory();
  RequireKept(won_here_);
  RequireKept(earned_);
  NoteEarned(earned_);
}

void Invariants::CheckStage() {
  Config::stage->Render(draw_list_);
  for (const DrawList::Quad& quad : draw_list_.quads()) {
    for (const DrawList::Vertex& corner : quad) {
      Require(std::isfinite(corner.x + corner.y + corner.u + corner.v), "a picture is drawn at no finite place");
    }
  }
  const Stage::Census ceiling = Ceiling();
  const auto [objects, tweens, frame_listeners, touch_listeners, emitters] = Config::stage->TakeCensus();
  if (objects > ceiling.objects || tweens > ceiling.tweens || frame_listeners > ceiling.frame_listeners ||
      touch_listeners > ceiling.touch_listeners || emitters > ceiling.emitters) {
    throw std::runtime_error(fmt::format("the stage has grown to {} objects, {} tweens, {} + {} listeners, {} emitters",
                                         objects, tweens, frame_listeners, touch_listeners, emitters));
  }
}

void Invariants::Relaunched() { earned_.clear(); }

void Invariants::NoteVictory() {
  if (!Config::lvl || !Config::lvl->winds.Find("victory")) return;
  const LevelManager& level = LiveLevel();
  const int map = level.place().cur_map;
  const int index = level.place().cur_loc;
  RowOf(won_here_, map, index).stars = std::max(ProgressOf(map, index).stars, 1);
  // Unless a download has changed which level is the next.
  if (&level.data() == Config::locs.get() && index + 1 < level.data().LevelCount(map)) {
    RowOf(won_here_, map, index + 1).open = true;
  }
}

}  // namespace torvane
