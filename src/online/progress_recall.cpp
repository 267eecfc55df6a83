#include "online/progress_recall.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <utility>

#include "online/web_service.h"
#include "platform/json_answer.h"
#include "shell/booster_stock.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/progress.h"
#include "shell/screens.h"

namespace torvane {
namespace {

using nlohmann::json;

// Levels go by their global numbers here, from 1.
struct LevelScore {
  int level;
  int score;
};

// Indices from 0.
struct Place {
  int map;
  int quad;
};

int LastLevel() { return Config::locs->LevelsBefore(Config::locs->MapCount()); }

Place PlaceOf(int level) {
  Place place{0, level - 1};
  while (place.quad >= Config::locs->LevelCount(place.map)) place.quad -= Config::locs->LevelCount(place.map++);
  return place;
}

// Null for a level that the table has no row for yet.
LevelProgress* FindRow(int level) {
  const auto [map, quad] = PlaceOf(level);
  ProgressTable& table = Config::map_save;
  return map < std::ssize(table) && quad < std::ssize(table[map]) ? &table[map][quad] : nullptr;
}

LevelProgress& Row(int level) {
  const auto [map, quad] = PlaceOf(level);
  return MapProgress(map)[quad];
}

// The highest open level whose row passes the test, or 0.
template <typename Test>
int HighestOpenLevel(Test test) {
  for (int level = LastLevel(); level > 0; --level) {
    const LevelProgress* row = FindRow(level);
    if (row && row->open && test(*row)) return level;
  }
  return 0;
}

// The level that this device would play next: one past the last when it has won them all.
int LocalFrontier() {
  const int furthest_map = std::min(Config::rem_map, Config::locs->MapCount()) - 1;
  return std::max({HighestOpenLevel([](const LevelProgress&) { return true; }),
                   HighestOpenLevel([](const LevelProgress& row) { return row.stars > 0; }) + 1,
                   Config::locs->LevelsBefore(furthest_map) + 1});
}

void RunOpenLevels(int max_level) {
  for (int level = 1; level <= std::min(max_level, LastLevel()); ++level) {
    if (LevelProgress* row = FindRow(level)) {
      row->open = true;
      row->stars = std::max(row->stars, 1);
    }
  }
}

void RecallBoosterUnlock(int max_level) {
  OpenBoosterStock();
  for (const BoosterData& booster : Config::locs->boosters) {
    // Counting a booster that was never given grants its start count.
    if (booster.unlock <= max_level) BoosterCount(booster.id);
  }
}

std::vector<LevelScore> ReadEntries(const json& progress) {
  const int last_level = LastLevel();
  std::vector<LevelScore> entries;
  for (const json& entry : progress) {
    const int level = AsInt(Member(entry, "Level")).value_or(0);
    const std::optional<int> score = AsInt(Member(entry, "Score"));
    if (level >= 1 && level <= last_level && score) entries.push_back({level, *score});
  }
  return entries;
}

// The level to play next as the server sees it: the one after its highest score.
int RedefineTrue(const std::vector<LevelScore>& entries, int max_level) {
  int highest = 0;
  for (const auto [level, score] : entries) {
    if (score > 0) highest = std::max(highest, level);
  }
  return (highest < LastLevel() ? highest : std::min(max_level, LastLevel() - 1)) + 1;
}

// Returns the levels on which the server's score was the higher. The entries are taken from the last to the first.
std::set<int> Merge(const std::vector<LevelScore>& entries) {
  std::set<int> held_higher;
  for (const auto [level, score] : std::views::reverse(entries)) {
    LevelProgress& row = Row(level);
    if (row.score < score) held_higher.insert(level);
    row.open = true;
    row.score = std::max(row.score, score);

    const auto [map, quad] = PlaceOf(level);
    const LevelData& data = Config::locs->Level(map, quad);
    const int stars = row.score >= data.star_3 ? 3 : row.score >= data.star_2 ? 2 : 1;
    row.stars = std::max(row.stars, stars);
  }
  return held_higher;
}

// Closes the levels from the frontier on that were opened on the server's word alone, with no score to show for it.
void FixZero(int frontier) {
  for (int level = frontier; level <= LastLevel(); ++level) {
    if (LevelProgress* row = FindRow(level); row && row->score == 0) *row = {};
  }
}

std::vector<LevelScore> ScoresToUpload(const std::set<int>& held_higher) {
  std::vector<LevelScore> scores;
  for (int level = 1; level <= LastLevel(); ++level) {
    if (held_higher.contains(level)) continue;
    const LevelProgress* row = FindRow(level);
    if (!row || !row->open) break;
    scores.push_back({level, row->score});
  }
  return scores;
}

// The server only confirms what it was sent, and nothing waits for that.
void UpdateMapScoresResponse(const json& /*answer*/) {}

void UpdateMapScores(const std::vector<LevelScore>& scores) {
  Message progress = Message::array();
  for (const auto [level, score] : scores) {
    progress.push_back({{"Level", std::to_string(level)}, {"Score", std::to_string(score)}});
  }
  std::reverse(progress.begin(), progress.end());
  CallWebService("postProgress", {{"User", Config::fb_id}, {"Progress", progress}}, UpdateMapScoresResponse);
}

// A walk that a win left pending would lead the marker away from any other place, perhaps to a closed level.
void DropStepUnlessTo(Place place) {
  AdoptNextStep();
  if (place.map == Config::rem_map - 1 && place.quad == Config::next_step) return;
  Config::my_so->Write(key::kNextStep, Config::next_step = -1);
}

void MovePlayerTo(int level) {
  Row(level).open = true;
  const auto [true_rem_map, true_rem_quad] = PlaceOf(level);
  const LevelData& data = Config::locs->Level(true_rem_map, true_rem_quad);
  Config::rem_map = true_rem_map + 1;
  // The level that is about to open is a place on the current map.
  if (!Config::main->IsEnteringLevel()) Config::cur_map = Config::rem_map;
  Config::my_so->Write(key::kRemMap, Config::rem_map);
  Config::my_so->Write(key::kPlayerX, data.qel_map_x);
  Config::my_so->Write(key::kPlayerY, data.qel_map_y);
}

// The share offer that a login interrupted opens again, over the map's own result.
void ReopenShareOffer(MapScreen& map) {
  const DelayedShare share = std::exchange(Config::delay_wind, DelayedShare::kNone);
  if (share == DelayedShare::kWinPost) map.CreateWindow("share_offer");
  if (share == DelayedShare::kWinPostAfter) map.CreateWindow("share_offer_after");
}

void ShowResult() {
  if (Config::lvl) Config::lvl->CreateWindow("progress_upgraded");
  if (Config::map) {
    Config::map->CreateWindow("progress_upgraded");
    ReopenShareOffer(*Config::map);
  }
  if (Config::menu) Config::menu->CreateWindow("progress_upgraded");
}

void GetMapScoreResponse(const json& answer, int max_level, int local_frontier) {
  const json& progress = Member(answer, "Progress");
  if (!progress.is_array()) return;
  const std::vector<LevelScore> entries = ReadEntries(progress);
  // The player may have won another level while the answer was on its way.
  const int highest_scored = HighestOpenLevel([](const LevelProgress& row) { return row.score > 0 && row.stars > 0; });
  const int frontier = std::max({local_frontier, highest_scored + 1, RedefineTrue(entries, max_level)});

  const std::set<int> held_higher = Merge(entries);
  FixZero(frontier);
  const std::vector<LevelScore> upload = ScoresToUpload(held_higher);
  const int next_level = std::min(frontier, LastLevel());
  DropStepUnlessTo(PlaceOf(next_level));
  MovePlayerTo(next_level);
  // One flush, now that the frontier is open again: a kill must not find the table without a level to play.
  Config::my_so->Flush();

  if (!upload.empty()) UpdateMapScores(upload);
  ShowResult();
}

void GetMapScore(int max_level, int local_frontier) {
  CallWebService("receiveProgress", {{"User", Config::fb_id}},
                 [=](const json& answer) { GetMapScoreResponse(answer, max_level, local_frontier); });
}

void FbMemoryResponse(const json& answer) {
  if (AsText(Member(answer, "FBIDIsNew")) != "false") return;
  const int max_level = AsInt(Member(answer, "MaxLevel")).value_or(0);
  const int local_frontier = LocalFrontier();
  RunOpenLevels(max_level);
  GetMapScore(max_level, local_frontier);
  if (max_level > Config::cur_result) RecallBoosterUnlock(max_level);
}

}  // namespace

void FbMemory() {
  CallWebService("fbLogin", {{"UserID", Config::device_id}, {"FBID", Config::fb_id}}, FbMemoryResponse);
}

}  // namespace torvane
