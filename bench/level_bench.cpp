#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "board/board.h"
#include "engine/draw_list.h"
#include "support/level_play.h"

namespace torvane {
namespace {

constexpr int kLevel = 40;

// Plays a full board up to a win that leaves most of its 40 moves to the super bonus.
void ReachSuperBonus(Rig& rig, Random& random) {
  rig.OpenLevel(kLevel);
  StartLevel(rig);
  const Board& board = LiveLevel().board();
  while (!board.IsClosed()) {
    SwipeBest(rig, random);
    rig.RunUntil([&] { return board.IsAtRest() || board.IsClosed(); });
  }
}

// Every frame of a super bonus, from the step to the finished list of quads. The 99th percentile should stay under a
// millisecond, and the draw calls at 30 or fewer.
void SuperBonusFrames(benchmark::State& state) {
  Rig rig;
  rig.PresetProgress(kLevel - 1);
  rig.OpenMap();
  EditLevel(rig, kLevel, [](LevelData& level) {
    level = {.atlas = level.atlas, .xml = level.xml, .moves_cnt = 40, .star_1 = 10, .star_2 = 20, .star_3 = 600};
    for (auto& row : level.cells) row.fill(CellCode::kPlain);
    level.finalize = true;
    level.buffs = {BoosterId::kOneCell, BoosterId::kCross, BoosterId::kBigBoom};
  });

  using Timer = std::chrono::steady_clock;
  Random random(1);
  DrawList list;
  std::vector<double> milliseconds;
  std::size_t draw_calls = 0;
  for ([[maybe_unused]] auto bonus : state) {
    state.PauseTiming();
    ReachSuperBonus(rig, random);
    state.ResumeTiming();
    while (LiveLevel().winds.IsEmpty()) {
      const Timer::time_point start = Timer::now();
      rig.Run(1);
      rig.stage().Render(list);
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Timer::now() - start).count());
      draw_calls = std::max(draw_calls, list.batches().size());
    }
  }
  std::ranges::sort(milliseconds);
  state.counters["frames"] = static_cast<double>(milliseconds.size());
  state.counters["p99_frame_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["max_draw_calls"] = static_cast<double>(draw_calls);
}
BENCHMARK(SuperBonusFrames)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvane
