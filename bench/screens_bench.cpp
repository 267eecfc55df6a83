// The whole game on the real renderer, drawing frames of the default window's size.

#include <chrono>
#include <thread>

#include <malloc.h>

#include "bare/drawing.h"
#include "board/board.h"
#include "engine/frame_clock.h"
#include "figures.h"
#include "support/level_play.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

constexpr double kMegabyte = 1e6;

// Notes the most memory that textures took at any moment, also within a frame.
class WatchedGraphics final : public Graphics {
 public:
  explicit WatchedGraphics(Graphics& real) : real_(real) {}

  std::shared_ptr<const Texture> LoadTexture(const std::string& file) override {
    return Noted(real_.LoadTexture(file));
  }
  std::shared_ptr<const Texture> DecodeTexture(std::string_view bytes) override {
    return Noted(real_.DecodeTexture(bytes));
  }
  void Prefetch(const std::string& file) override { real_.Prefetch(file); }
  void Draw(const DrawList& list, const Viewport& viewport, int screen_height) override {
    real_.Draw(list, viewport, screen_height);
    Noted(nullptr);
  }
  std::size_t TextureBytes() const override { return real_.TextureBytes(); }

  std::size_t peak_bytes = 0;

 private:
  std::shared_ptr<const Texture> Noted(std::shared_ptr<const Texture> texture) {
    peak_bytes = std::max(peak_bytes, TextureBytes());
    return texture;
  }

  Graphics& real_;
};

// A game on the map, with a server that answers.
struct DrawnGame {
  DrawnGame() {
    rig.PresetProgress(70);
    rig.http.Serve("", "");
    rig.OpenMap();
    Frame();
  }

  void Frame(int steps = 1) {
    rig.Run(steps);
    rig.app().Draw();
    glFinish();
  }

  void Go(std::string_view step) {
    rig.Go(step);
    Frame();
  }

  // Plays a transition in real time, as the main loop would.
  double LongestFrameOf(std::string_view step) {
    Config::main->CreateDark(step);
    double longest = 0;
    for (FrameClock clock; Config::main->IsInTransition(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      if (const int steps = clock.Advance(SecondsOn(CLOCK_MONOTONIC))) {
        longest = std::max(longest, SecondsFor([&] { Frame(steps); }));
      }
    }
    return longest;
  }

  OffscreenRenderer renderer{TORVANE_ASSETS_DIR};
  OffscreenTarget target{kDesktop.width, kDesktop.height};
  WatchedGraphics graphics{renderer.graphics()};
  Rig rig{&graphics};
};

// From the map to a screen and back. The bank and the upgrades have no atlas but the common one.
struct Trip {
  std::string_view there;
  std::string_view back;
};
constexpr Trip kToTitle{"from_map_to_menu", "destroy_menu"};
constexpr Trip kToLevel{"from_map_to_level", "from_lev_to_map"};
constexpr Trip kToSpin{"from_map_to_spin", "from_spin_to_map"};
constexpr Trip kToBank{"from_map_to_bank", "from_bank_to_map"};
constexpr Trip kToUpgrades{"from_map_to_upgrade", "from_upgrade_to_map"};

void PauseInTheDark(benchmark::State& state, Trip trip, const std::string& atlas) {
  DrawnGame game;
  const bool to_map = atlas.starts_with("map");
  const auto decode_and_upload = [&] { BareDecodeAndUpload(TORVANE_ASSETS_DIR "/" + atlas + "_atlas.png"); };
  Comparison times(state);
  for ([[maybe_unused]] auto iteration : state) {
    if (to_map) game.Go(trip.there);
    times.Add(game.LongestFrameOf(to_map ? trip.back : trip.there), SecondsFor(decode_and_upload));
    if (!to_map) game.Go(trip.back);
  }
  times.Report(1.25);
}

void FiveTimes(benchmark::internal::Benchmark* run) {
  run->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(PauseInTheDark, title, kToTitle, "title")->Apply(FiveTimes);
BENCHMARK_CAPTURE(PauseInTheDark, map, kToLevel, "map_2")->Apply(FiveTimes);
BENCHMARK_CAPTURE(PauseInTheDark, level, kToLevel, "level")->Apply(FiveTimes);
BENCHMARK_CAPTURE(PauseInTheDark, spin, kToSpin, "spin")->Apply(FiveTimes);

// The screens that the drawing covers, which is what a software renderer pays for.
double Overdraw(const DrawList& list) {
  const Rect stage{{}, list.stage_size()};
  double covered = 0;
  for (const DrawList::Quad& quad : list.quads()) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    const Rect seen = stage.Intersection({left, top, right - left, bottom - top});
    covered += seen.width * seen.height;
  }
  return covered / (stage.width * stage.height);
}

// In processor time of all threads, since a software renderer draws on several.
void CompareFrames(benchmark::State& state, DrawnGame& game, const std::function<void()>& play) {
  BareQuads bare;
  DrawList list;
  double overdraw = 0;
  Comparison times(state);
  for ([[maybe_unused]] auto iteration : state) {
    play();
    const double whole = SecondsFor([&] { game.Frame(); }, CLOCK_PROCESS_CPUTIME_ID);
    game.rig.stage().Render(list);
    overdraw += Overdraw(list);
    bare.Take(list);
    times.Add(whole, SecondsFor([&] { bare.Draw(); }, CLOCK_PROCESS_CPUTIME_ID));
  }
  times.Report(1.25);
  state.counters["overdraw"] = {overdraw, benchmark::Counter::kAvgIterations};
}

void LevelFrame(benchmark::State& state) {
  DrawnGame game;
  Random bot(1);
  game.rig.OpenLevel(65);
  StartLevel(game.rig);
  CompareFrames(state, game, [&] {
    if (LiveLevel().board().IsAtRest()) SwipeBest(game.rig, bot);
  });
}
BENCHMARK(LevelFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void MapFrame(benchmark::State& state) {
  DrawnGame game;
  CompareFrames(state, game, [] {});
}
BENCHMARK(MapFrame)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

void TexturesOverAllScreenChanges(benchmark::State& state) {
  DrawnGame game;
  for ([[maybe_unused]] auto iteration : state) {
    for (const Trip& trip : {kToTitle, kToLevel, kToSpin, kToBank, kToUpgrades}) {
      game.Go(trip.there);
      game.Go(trip.back);
    }
    for (Config::cur_map = 1; Config::cur_map <= 2; ++Config::cur_map) game.Go("from_map_to_map");
  }
  state.counters["peak_MB"] = static_cast<double>(game.graphics.peak_bytes) / kMegabyte;
  state.counters["peak_MB_limit"] = 128;
}
BENCHMARK(TexturesOverAllScreenChanges)->Iterations(1)->Unit(benchmark::kSecond);

// The heap in use, over every thread's arena and the chunks mapped on their own, and the textures. The resident size
// is no measure of this: it follows what the allocator keeps in its arenas for later, which the renderer's threads
// swing by tens of megabytes.
double HeldMegabytes(const Graphics& graphics) {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd + graphics.TextureBytes()) / kMegabyte;
}

void MemoryAfterRoundsOfMapAndLevel(benchmark::State& state) {
  DrawnGame game;
  int rounds = 0;
  double after_ten = 0;
  for ([[maybe_unused]] auto iteration : state) {
    game.Go(kToLevel.there);
    game.Go(kToLevel.back);
    if (++rounds == 10) after_ten = HeldMegabytes(game.graphics);
  }
  state.counters["held_MB_after_10"] = after_ten;
  state.counters["growth_percent"] = 100 * (HeldMegabytes(game.graphics) / after_ten - 1);
  state.counters["growth_percent_limit"] = 2;
}
BENCHMARK(MemoryAfterRoundsOfMapAndLevel)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvane
