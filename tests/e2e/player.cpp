/*
 * Drives the real window by first doing each step on the rehearsal rig, picturing the result, and
 * then acting until the window looks the same. SightOf supplies these pictures, and Watch is given
 * a test that runs on the window's screenshots. Rig and program must stay in step through
 * launches, resizes, taps and the tutorial. Free play breaks that link: PlayOnce then reads the
 * gems from the screen, and WinLevel brings the rig to its own victory afterwards.
 */
#include "e2e/player.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "e2e/gem_reader.h"
#include "level/tutorial.h"
#include "support/level_play.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;

constexpr int kMostMoves = 500;
constexpr double kSettlingSeconds = 10;  // Longer than any animation that comes to an end.

// The game ignores a touch that comes while something is still fading or falling, so one without effect is repeated.
class Insistence {
 public:
  // The first call is due at once, as the next time starts at the clock's epoch. A true answer
  // uses up the turn, so ask only when ready to act.
  bool IsDue() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) return false;
    next_ = now + 1s;
    return true;
  }

 private:
  std::chrono::steady_clock::time_point next_;
};

// Compares channel by channel: 100 and 112 are alike, 100 and 113 are not.
bool AreAlike(std::uint32_t rgb, std::uint32_t other) {
  constexpr int kTolerance = 12;
  const auto differs = [&](int shift) {
    return std::abs(static_cast<int>(rgb >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)) > kTolerance;
  };
  return !differs(0) && !differs(8) && !differs(16);
}

}  // namespace

// How the middle of an object looks, clear of whatever moves behind it.
struct Player::Sight {
  bool IsOn(const Screenshot& screen) const {
    constexpr double kShareAlike = 0.95;
    int alike = 0;
    int all = 0;
    for (int y = static_cast<int>(area.y); y < area.Bottom(); ++y) {
      for (int x = static_cast<int>(area.x); x < area.Right(); ++x, ++all) {
        alike += AreAlike(screen.RgbAt(x, y), picture.RgbAt(x, y));
      }
    }
    // Strictly more than the share, so an empty area is never taken as seen.
    return alike > kShareAlike * all;
  }

  Rect area;
  Screenshot picture;
};

Player::Player() { rehearsal_.UseDevice(kDesktop); }

void Player::Launch(std::vector<std::string> command, std::vector<std::string> environment) {
  // The rig's device decides the size, density and language, so that both lay out the stage alike.
  // Resize reaches the rig too, which is why a later launch keeps the last size.
  const DeviceInfo& device = rehearsal_.platform.device;
  command.insert(command.end(), {"--size", fmt::format("{}x{}", device.screen_width, device.screen_height), "--dpi",
                                 fmt::format("{}", device.dpi), "--language", device.language});
  window_.emplace(display_, std::move(command), std::move(environment));
  rehearsal_.Restart();
}

void Player::See(std::string_view name) {
  const Sight sight = SightOf(name);
  window().Watch(std::string(name), [&](const Screenshot& screen) { return sight.IsOn(screen); });
}

void Player::Tap(std::string_view control, std::string_view outcome) {
  // The order counts: the control has to be pictured before the rehearsal taps it, since it may be
  // gone afterwards, and the outcome only after that tap.
  const Sight before = SightOf(control);
  rehearsal_.Tap(control);
  const Sight after = SightOf(outcome);
  Insistence tap;
  window().Watch(fmt::format("{} after {}", outcome, control), [&](const Screenshot& screen) {
    if (after.IsOn(screen)) return true;
    // Clicks only while the control still looks as it did, so that a repeated click does not hit
    // what has taken its place.
    if (before.IsOn(screen) && tap.IsDue()) window().Click(before.area.Center());
    return false;
  });
}

void Player::Resize(int width, int height) {
  window().Resize(width, height);
  rehearsal_.Resize(width, height);
}

void Player::WinLevel(const std::function<bool()>& won) {
  for (FollowTutorial(); !PlayOnce(won); FollowTutorial()) Tap("restart", "mascot");
  // The real level is won by now, but the rig's board has not been played. Bots with seeds 1, 2
  // and so on replay it until the rig shows its victory window too, and later taps find both in
  // the same place.
  for (int bot_seed = 1; rehearsal_.TopWindow() != "victory"; ++bot_seed) {
    rehearsal_.Go("restart_lev");
    PlayToEnd(rehearsal_, bot_seed);
  }
}

void Player::FollowTutorial() {
  while (const TutorStep* step = LiveLevel().tutorial().step()) {
    See(step->message.mes);
    const Sight speech = SightOf(step->message.mes);
    // Without a cell to point at, the gesture is a tap on the mascot: a drag that ends where it
    // began. A cell without a direction is tapped in the same way, and one at row 3 that moves
    // down is dragged to row 4.
    Vec2 from = SightOf("mascot").area.Center();
    Vec2 to = from;
    if (!step->cells.empty()) {
      const auto [row, column, move] = step->cells.front();
      const std::optional<Direction> direction = DirectionOf(move);
      from = InPixels(CellPosition({row, column}));
      to = direction ? InPixels(CellPosition(Cell{row, column} + Step(*direction))) : from;
    }
    Insistence gesture;
    window().Watch("the step after " + step->message.mes, [&](const Screenshot& screen) {
      if (!speech.IsOn(screen)) return true;
      if (gesture.IsDue()) window().Drag(from, to);
      return false;
    });
    // The rig follows only once the speech has left the window, for until then its sight is still
    // being compared.
    FollowTutorStep(rehearsal_);
  }
}

// Says whether the level was won. From here on the two boards go their own ways.
bool Player::PlayOnce(const std::function<bool()>& won) {
  rehearsal_.RunSeconds(2);
  // The rig's board still equals the real one, so its known kinds can label the colours. This has
  // to come before the next line puts a window over the board.
  const GemReader reader(LiveLevel().board(), Picture(), [this](Cell cell) { return InPixels(CellPosition(cell)); });
  // Opened on the rig just to learn how the restart button looks. It also leaves that button there
  // for WinLevel to tap after a defeat.
  Config::lvl->CreateWindow("fail");
  const Sight defeat = SightOf("restart");

  bool is_over = false;
  for (int moves = 0; !is_over; ++moves) {
    if (moves == kMostMoves) throw std::runtime_error("the level does not end");
    MakeMove(reader, [&](const Screenshot& screen) { return is_over = won() || defeat.IsOn(screen); });
  }
  // Asked again, because the loop ends on a defeat as well.
  return won();
}

// A gem may be misread, so for as long as the board stays as it is, each try is another swap.
void Player::MakeMove(const GemReader& reader, const std::function<bool(const Screenshot&)>& is_over) {
  std::optional<GemReader::Gems> settled;
  GemReader::Gems last_seen{};
  std::size_t tries = 0;
  Insistence swipe;
  window().Watch("a move on the board", [&](const Screenshot& screen) {
    const GemReader::Gems gems = reader.Read(screen);
    // Still means that two screenshots in a row read the same. The exchange stands first so that
    // the last reading is updated on every screenshot.
    const bool is_still = gems == std::exchange(last_seen, gems) && reader.LooksSettled(gems);
    // The move is done when the board is still again but differs from the one that was last swiped
    // at.
    if (is_over(screen) || (is_still && settled && gems != settled)) return true;
    if (!is_still || !swipe.IsDue()) return false;
    settled = gems;
    const std::vector<GemReader::Swap> swaps = reader.Swaps(gems);
    // If the board comes back unchanged, the next try takes the second best swap, then the third,
    // and starts over after the last.
    const GemReader::Swap& swap = swaps[tries++ % swaps.size()];
    window().Drag(swap.from, swap.to);
    return false;
  });
}

Player::Sight Player::SightOf(std::string_view name) {
  rehearsal_.RunSeconds(kSettlingSeconds);
  const DisplayObject* topmost = nullptr;
  rehearsal_.stage().ForEachDescendant([&](const DisplayObject& object) {
    // Later matches replace earlier ones, so of several objects with this name the last one
    // visited counts.
    if (object.name == name) topmost = &object;
  });
  if (!topmost) throw std::runtime_error(fmt::format("the game has no {} here", name));
  const Rect bounds = topmost->StageBounds();
  // Keeps the middle half: an object of 80 by 40 at (100, 200) gives an area of 40 by 20 at (120,
  // 210), before the change to pixels.
  return {{InPixels(bounds.Corner() + bounds.Size() / 4), InPixels(bounds.Size() / 2)}, Picture()};
}

Screenshot Player::Picture() {
  return renderer_.Capture(rehearsal_.stage(), Config::ScreenWidth, Config::ScreenHeight);
}

// One factor serves both axes: with 960 pixels for a stage 1200 high, (100, 50) becomes (80, 40).
Vec2 Player::InPixels(Vec2 on_stage) const { return on_stage * Config::ScreenHeight / rehearsal_.stage().size.y; }

}  // namespace torvane
