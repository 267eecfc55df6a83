#include <benchmark/benchmark.h>

#include "support/bare_board.h"
#include "support/bot.h"

namespace torvane {
namespace {

// The bot plays a full board without a pause and without drawing. Level tuning needs 60,000 frames a second.
void BoardPlay(benchmark::State& state) {
  LevelData level{.type_num = static_cast<int>(state.range(0))};
  for (auto& row : level.cells) row.fill(CellCode::kPlain);
  DeafListener listener;
  BareBoard bare(level, listener, 1, {});
  Random random(2);

  for ([[maybe_unused]] auto frame : state) {
    if (bare.board->IsAtRest()) {
      if (const auto swipe = ChooseSwipe(*bare.board, {}, random)) bare.board->Swipe(swipe->from, swipe->direction);
    }
    bare.Step();
  }
  state.counters["frames_per_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(BoardPlay)->ArgName("kinds")->DenseRange(kMinGemKinds, kMaxGemKinds);

}  // namespace
}  // namespace torvane
