#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/draw_list.h"
#include "support/rig.h"

namespace torvane {
namespace {

// A finger drags a map with all its levels won up and down. A frame, up to its list of quads, has to stay under 0.3 ms
// and 15 draw calls.
void MapDrag(benchmark::State& state, const TestDevice& device) {
  constexpr int kStrokeFrames = 100;
  constexpr double kFingerStep = 24;
  Rig rig;
  rig.UseDevice(device);
  rig.PresetProgress(360);
  rig.OpenMap();
  rig.Wait();

  Vec2 finger = rig.stage().size / 2;
  rig.Press(finger);
  DrawList list;
  std::size_t draw_calls = 0;
  int frames = 0;
  for ([[maybe_unused]] auto frame : state) {
    finger.y += frames++ / kStrokeFrames % 2 == 0 ? -kFingerStep : kFingerStep;
    rig.Move(finger);
    rig.Run(1);
    rig.stage().Render(list);
    draw_calls = std::max(draw_calls, list.batches().size());
  }
  state.counters["most_draw_calls"] = static_cast<double>(draw_calls);
}
BENCHMARK_CAPTURE(MapDrag, phone, kPhone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapDrag, phone_upright, kPhoneUpright)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvane
