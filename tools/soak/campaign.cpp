/*
 * Wins every level in order with a simulated player, on a rig whose network is answered by a
 * script. Play walks the maps, has ApproachGate deal with missing stars where a level has a wall,
 * and calls Win for each level. Win relies on PlayUntil, which alternates player steps, frames and
 * looks at the screen until a condition holds. Progress, hearts and the current screen are read
 * from the global Config.
 */
#include "soak/campaign.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/ranges.h>

#include "shell/hearts.h"
#include "shell/progress.h"
#include "soak/visits.h"
#include "soak/world/invariants.h"
#include "soak/world/online_rig.h"
#include "soak/world/player.h"
#include "soak/world/sample_servers.h"
#include "support/level_play.h"

namespace torvane {
namespace {

constexpr int kFramesPerTouch = 20;
// At 60 frames a second, 4 hours or 864,000 frames. Each call of PlayUntil starts the count anew.
constexpr int kPatienceFrames = 60 * 3600 * 4;  // For one level, with all its retries.
// So that gates are found locked and the offers to those who have bought nothing come up.
constexpr int kHastyMaps = 3;
constexpr int kThriftyMaps = 1;
constexpr int kMaxStars = 3;

class Campaign {
 public:
  explicit Campaign(std::uint64_t seed) : servers_(seed), player_(rig_, seed) {
    rig_.platform.random_seed = seed;
    // The server has never heard of this player, so that no level is opened by a recall.
    device_.network().respond = [this](const std::string& url) {
      return ScriptedNetwork::Reply{url.ends_with("fbLogin.php") ? R"({"FBIDIsNew":true})" : servers_.AnswerTo(url)};
    };
    rig_.Start();
  }

  void Play() {
    for (int map = 0; map < Config::locs->MapCount(); ++map) {
      for (int level = 0; level < Config::locs->LevelCount(map); ++level) {
        if (Config::locs->Level(map, level).wall) ApproachGate({map, level});
        // Map 0 is played both hasty and thrifty, maps 1 and 2 only hasty, the rest neither. Set
        // for each level, after the gate, because ReplayUntil clears hasty.
        player_.hasty = map < kHastyMaps;
        player_.thrifty = map < kThriftyMaps;
        Win({map, level});
      }
    }
    // A copy, to compare with what the restart loads into the global table.
    const ProgressTable progress = Config::map_save;
    device_.Restart();
    Require(Config::map_save == progress, "the progress has not outlasted a restart");
  }

  void PrintSummary() const {
    Tally met = visits_.tally();
    fmt::print("Won {} levels with {} stars, in {:.1f} hours of play.\n", Config::cur_result, Stars(),
               rig_.frames() / (60.0 * 3600));
    fmt::print("{} games, {} wins, {} losses, {} moves, {} drags of the map.\n", met["level"], met["level/victory"],
               met["level/fail"], player_.moves(), player_.drags());
    fmt::print("Gates: {} opened by stars, {} by coins; {} levels replayed for stars; {} visits to the bank.\n",
               met["map/unlocked_wall"], met["map/locked_wall"], replays_, met["bank"]);
    // Indexing has added absent names with a count of 0, so the two gate counts are listed even
    // when no gate was met.
    std::erase_if(met, [](const auto& count) { return !count.first.starts_with("map/"); });
    fmt::print("Windows on the map:\n");
    for (const auto& [name, count] : met) fmt::print("{:>6}  {}\n", count, name);
  }

 private:
  static int Stars() {
    int stars = 0;
    for (const auto& rows : Config::map_save) {
      for (const LevelProgress& row : rows) stars += row.stars;
    }
    return stars;
  }

  // Short of stars, the player by turns pays, and goes back to the earliest levels that could give more.
  void ApproachGate(Player::Place gate) {
    const int needed = Config::locs->Level(gate.map, gate.level).enter_stars;
    // The turn changes only at a gate that lacks stars: the first such gate is left to be paid
    // for, the second brings replays, the third is paid for again.
    if (Stars() < needed && !std::exchange(pays_next_, !pays_next_)) ReplayUntil(needed, gate);
  }

  void ReplayUntil(int stars, Player::Place gate) {
    player_.hasty = false;
    for (int map = 0; map <= gate.map; ++map) {
      // For a gate at map 2, level 5, these are all levels of maps 0 and 1 and levels 0 to 4 of
      // map 2.
      const int levels = map < gate.map ? Config::locs->LevelCount(map) : gate.level;
      // The stars are counted again after each win, to stop as soon as they suffice. Each level
      // gets one replay at most, so the loop can also end short of the goal.
      for (int level = 0; level < levels && Stars() < stars; ++level) {
        if (ProgressOf(map, level).stars == kMaxStars) continue;
        Win({map, level});
        ++replays_;
      }
    }
  }

  void WaitForHearts() {
    rig_.Pause();
    rig_.clock.AdvanceSeconds(std::int64_t{kMaxHearts} * Config::locs->cd_time);
    rig_.Resume();
  }

  // Ends back on the map.
  void Win(Player::Place place) {
    // Has to be set before PlayUntil, whose failure message dereferences it.
    player_.wanted = place;
    PlayUntil([] { return Config::lvl && Config::lvl->winds.Find("victory"); });
    const LevelPlace& won = LiveLevel().place();
    Require(won.cur_map == place.map && won.cur_loc == place.level, "the tag has led to another level");
    invariants_.CheckState();
    invariants_.CheckStage();
    PlayUntil([] { return Config::map != nullptr; });
  }

  void PlayUntil(const std::function<bool()>& done) {
    // The condition is tested before the first step, so nothing is touched when it already holds.
    for (const int deadline = rig_.frames() + kPatienceFrames; !done(); visits_.Look()) {
      if (rig_.frames() > deadline) {
        throw std::runtime_error(fmt::format("stuck on the way through level {} of map {}: {} {}",
                                             player_.wanted->level + 1, player_.wanted->map + 1, FrontScreenName(),
                                             rig_.Windows()));
      }
      // Acts while one heart is still left, so that a thrifty player waits rather than runs out.
      if (player_.thrifty && Config::hearts <= 1) WaitForHearts();
      player_.Advance();
      rig_.Run(kFramesPerTouch);
    }
  }

  OnlineRig device_;
  // Refers into device_, and player_ is built on it, so these members have to stay in this order.
  Rig& rig_ = device_.rig();
  SampleServers servers_;
  Player player_;
  Invariants invariants_;
  Visits visits_;
  bool pays_next_ = true;
  int replays_ = 0;
};

}  // namespace

void RunCampaign(std::uint64_t seed) {
  Campaign campaign(seed);
  campaign.Play();
  campaign.PrintSummary();
}

}  // namespace torvane
