#include "soak/episode.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include <fmt/ranges.h>

#include "soak/random_start.h"
#include "soak/wild_hands.h"
#include "soak/world/chance.h"
#include "soak/world/garbage.h"
#include "soak/world/invariants.h"
#include "soak/world/online_rig.h"
#include "soak/world/player.h"
#include "soak/world/sample_servers.h"

namespace torvane {
namespace {

constexpr int kNarrowest = 280;
constexpr int kWidest = 1500;
constexpr int kFramesPerLook = 10;
// Enough for the longest super bonus and for a whole tutorial.
constexpr int kPatienceFrames = 60 * 180;

class Episode {
 public:
  Episode(std::uint64_t seed, bool trace) : random_(seed), trace_(trace) {}

  Tally Run();

 private:
  struct Deed {
    std::string_view name;
    int weight;
    void (Episode::*action)();
  };
  static const Deed kDeeds[];

  void DoSomething();
  void Pass(int frames);
  ScriptedNetwork::Reply Respond(const std::string& url);
  std::string Whereabouts() const;

  void PlayOn();
  void PlayAWhile();
  void TapControl() { hands_.TapControl(); }
  void Fidget() { hands_.Fidget(); }
  void Swipe() { hands_.Swipe(); }
  void UseBooster();
  void Idle() { Pass(random_.Below(600)); }
  void Resize();
  void ResizeAbsurdly();
  void Pause();
  void JumpClock();
  void Restart();
  void SwitchLogin();
  void SendUnknownLoginEvent() { Config::onFacebookEvent(static_cast<LoginEvent>(99)); }
  void PublishData();
  void FillDisk();
  void OpenUpgrades();

  void ProveAlive();
  void Insist(void (Player::*effort)(), const std::function<bool()>& done);
  void CheckTitleCensus();

  Random random_;
  bool trace_;
  OnlineRig device_;
  Rig& rig_ = device_.rig();
  SampleServers servers_{random_.NextBits()};
  Player player_{rig_, random_.NextBits()};
  WildHands hands_{rig_, random_};
  Invariants invariants_;
  Visits visits_;
  std::vector<int> weights_;  // Of the deeds. Each episode has a temper of its own.
  int mishap_odds_ = 0;       // One answer in so many fails, as many are late and as many garbled; 0 for none.
  bool absurd_size_ = false;
  bool disk_was_full_ = false;
  Stage::Census title_census_;
};

const Episode::Deed Episode::kDeeds[] = {
    {"play on", 500, &Episode::PlayOn},
    {"play a while", 25, &Episode::PlayAWhile},
    {"tap a control", 900, &Episode::TapControl},
    {"fidget", 500, &Episode::Fidget},
    {"swipe", 250, &Episode::Swipe},
    {"use a booster", 150, &Episode::UseBooster},
    {"idle", 6, &Episode::Idle},
    {"resize", 40, &Episode::Resize},
    {"resize absurdly", 8, &Episode::ResizeAbsurdly},
    {"pause", 20, &Episode::Pause},
    {"jump the clock", 15, &Episode::JumpClock},
    {"restart", 3, &Episode::Restart},
    {"switch the login", 10, &Episode::SwitchLogin},
    {"send an unknown login event", 4, &Episode::SendUnknownLoginEvent},
    {"publish data", 3, &Episode::PublishData},
    {"fill or free the disk", 2, &Episode::FillDisk},
    {"open the upgrades", 6, &Episode::OpenUpgrades},
    {"prove alive", 6, &Episode::ProveAlive},
};

Tally Episode::Run() {
  constexpr int kTempers[] = {0, 1, 2, 2, 2, 6};
  constexpr int kMishapOdds[] = {0, 4, 4, 12};
  for (const Deed& deed : kDeeds) weights_.push_back(1 + deed.weight * AnyOf(random_, kTempers));
  mishap_odds_ = AnyOf(random_, kMishapOdds);
  device_.network().respond = [this](const std::string& url) { return Respond(url); };
  SetUpAtRandom(rig_, random_);
  rig_.Start();
  title_census_ = rig_.stage().TakeCensus();

  try {
    while (rig_.frames() < kEpisodeFrames) DoSomething();
    ProveAlive();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} ({})", error.what(), Whereabouts()));
  }
  Tally tally = visits_.tally();
  tally["frames"] = rig_.frames();
  return tally;
}

void Episode::DoSomething() {
  int lot = random_.Below(std::reduce(weights_.begin(), weights_.end()));
  std::size_t chosen = 0;
  while ((lot -= weights_[chosen]) >= 0) ++chosen;
  const Deed& deed = kDeeds[chosen];
  if (trace_) fmt::print(stderr, "{}: {}\n", Whereabouts(), deed.name);
  (this->*deed.action)();
  Pass(random_.Below(OneIn(random_, 2) ? 4 : 40));
}

void Episode::Pass(int frames) {
  do {
    rig_.Run(std::min(frames, kFramesPerLook));
    invariants_.CheckState();
    visits_.Look();
    if (OneIn(random_, 10)) invariants_.CheckStage();
  } while ((frames -= kFramesPerLook) > 0);
}

ScriptedNetwork::Reply Episode::Respond(const std::string& url) {
  const auto mishap = [this] { return mishap_odds_ > 0 && OneIn(random_, mishap_odds_); };
  if (mishap()) return {.frames_late = random_.Below(60)};
  std::string answer = servers_.AnswerTo(url);
  if (mishap()) answer = Garble(std::move(answer), random_);
  return {.answer = std::move(answer), .frames_late = random_.Below(mishap() ? 1200 : 10)};
}

std::string Episode::Whereabouts() const {
  return fmt::format("frame {}, {} wide, {} {}", rig_.frames(), Config::space, FrontScreenName(), rig_.Windows());
}

// The player needs the hands free, and a stage that the game is meant for.
void Episode::PlayOn() {
  if (absurd_size_) return Resize();
  if (!hands_.LiftAll()) player_.Advance();
}

void Episode::PlayAWhile() {
  for (int turns = random_.Below(60); turns > 0; --turns) {
    PlayOn();
    Pass(20);
  }
}

void Episode::UseBooster() {
  if (!Config::lvl) return;
  hands_.TapBooster();
  Pass(random_.Below(40));
  if (!player_.TapInWindow({"use_buff_now", "buy_buff"})) hands_.Swipe();
}

void Episode::Resize() {
  constexpr int kHeights[] = {320, 640, 1080, 1536, 2340};
  const int height = AnyOf(random_, kHeights);
  const int units = OneIn(random_, 4) ? kNarrowest : kNarrowest + random_.Below(kWidest - kNarrowest);
  rig_.Resize((units * height + kStageHeight - 1) / kStageHeight, height);
  absurd_size_ = false;
}

void Episode::ResizeAbsurdly() {
  constexpr int kSides[] = {1, 2, 17, 640, 16384};
  const int width = AnyOf(random_, kSides);
  rig_.Resize(width, AnyOf(random_, kSides));
  absurd_size_ = true;
}

void Episode::Pause() {
  hands_.LiftAll();
  rig_.Pause();
  if (OneIn(random_, 2)) JumpClock();
  if (OneIn(random_, 4)) Resize();
  rig_.Resume();
}

void Episode::JumpClock() {
  constexpr std::int64_t kSpans[] = {60, 3600, 3 * 86400, 3650 * 86400};
  const auto span = static_cast<double>(AnyOf(random_, kSpans));
  rig_.clock.AdvanceSeconds(static_cast<std::int64_t>(random_.Between(-span / 2, span)));
}

void Episode::Restart() {
  hands_.LiftAll();
  invariants_.CheckState();
  // What a full disk refused is no fault of the game's, so there the player makes room and leaves in good order.
  if (std::exchange(disk_was_full_, false)) {
    rig_.store().disk_full = false;
    rig_.Pause();
  }
  device_.Restart();
  invariants_.Relaunched();
  if (!absurd_size_) return;
  // The length of a swipe is fixed at launch, so such a launch has to work but cannot be played on.
  Pass(kFramesPerLook);
  Resize();
  Restart();
}

// As from the social network's own application.
void Episode::SwitchLogin() { Config::IsFb() ? Config::LogoutFb() : Config::loginFacebook(); }

void Episode::PublishData() {
  servers_.Publish(ComposeMainData(rig_.assets, ComposeLocs(rig_.assets.baked, RandomEdition(random_))));
  // The download that an entry to the map starts can be slow enough to end on any screen.
  if (OneIn(random_, 2)) Config::FindAdvert();
}

void Episode::FillDisk() {
  disk_was_full_ = true;
  rig_.store().disk_full = !rig_.store().disk_full;
}

// No control leads there.
void Episode::OpenUpgrades() {
  if (Config::map && Config::main->IsInFront(*Config::map)) Config::main->CreateDark("from_map_to_upgrade");
}

// From wherever the game is, touches have to lead on to a move or to a choice about a level, and then out to the title.
void Episode::ProveAlive() {
  constexpr std::string_view kChoices[] = {"start_level",     "locked_wall", "unlocked_wall",
                                           "not_full_hearts", "fail",        "victory"};
  hands_.LiftAll();
  Resize();
  const int moves = player_.moves();
  Insist(&Player::Advance, [&] { return player_.moves() > moves || std::ranges::count(kChoices, rig_.TopWindow()); });
  Insist(&Player::Retreat,
         [] { return Config::menu && Config::main->IsInFront(*Config::menu) && Config::menu->winds.IsEmpty(); });
  CheckTitleCensus();
}

// A failure names what the player last could not reach and what took its taps instead, so that it reads without a
// replay. Between such tries the player may well have closed the window that a tap on the obstacle opened.
void Episode::Insist(void (Player::*effort)(), const std::function<bool()>& done) {
  std::string miss;
  for (const int deadline = rig_.frames() + kPatienceFrames; !done(); Pass(kFramesPerLook)) {
    if (rig_.frames() >= deadline) {
      throw std::runtime_error("the game stays deaf to touches" + (miss.empty() ? "" : ": " + miss));
    }
    device_.network().Hurry();
    (player_.*effort)();
    if (!player_.miss().empty()) miss = player_.miss();
  }
}

// Whatever an earlier screen has left behind shows here.
void Episode::CheckTitleCensus() {
  if (Config::menu->IsBlocked()) return;
  Require(rig_.stage().TakeCensus() == title_census_,
          "the title holds other objects, tweens or listeners than at first");
}

}  // namespace

Tally RunEpisode(std::uint64_t seed, bool trace) { return Episode(seed, trace).Run(); }

}  // namespace torvane
