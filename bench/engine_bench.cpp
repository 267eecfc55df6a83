/*
 * Measures the CPU cost of a busy stage's frame, and its heap allocations, without sending
 * anything to a GPU. The replaced operator new raises a counter, which the first benchmark reads
 * before and after each frame. BusyScene runs itself warm in its constructor, so that counting
 * starts on a steady scene. An allocation or too many batches fails the run, while the time limit
 * is only reported beside the result. The second benchmark steps the same scene without building
 * the draw list, so the gap between the two is the cost of the list.
 */
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/bitmap_font.h"
#include "engine/draw_list.h"
#include "engine/image.h"
#include "engine/particle_emitter.h"
#include "engine/stage.h"
#include "engine/text_field.h"
#include "support/fake_graphics.h"

namespace {

std::int64_t allocation_count = 0;

}  // namespace

// Replaced for this program only, to count.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // The default array form of new forwards here, so arrays are counted too, but over-aligned
  // allocations have their own operator and are not.
  ++allocation_count;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Both forms of delete have to match the malloc above, so they are replaced along with new.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace torvane {
namespace {

constexpr std::size_t kMaxDrawCalls = 10;
constexpr double kFrameBudgetMicroseconds = 300;  // Of CPU time, for stepping and building the draw list.

std::shared_ptr<const BitmapFont> MakeFont(const Region& page) {
  FontDescriptor descriptor{.size = 50, .line_height = 58, .page_size = {1024, 516}};
  // Space to 'z' is 91 characters, which takes in the digits and letters of the texts below.
  for (char32_t character = ' '; character <= 'z'; ++character) {
    descriptor.glyphs[character] = {.source = {0, 0, 32, 48}, .advance = 30};
  }
  return std::make_shared<BitmapFont>(page, descriptor);
}

// 500 sprites, 100 tweens, 40 text fields and 500 particles, in layers over two atlases as in a level. One text changes
// every step.
class BusyScene {
 public:
  BusyScene() {
    const Region common(graphics_.MakeTexture(4096, 4096), {0, 0, 64, 64}, false, 2);
    const Region level(graphics_.MakeTexture(4096, 4096), {0, 0, 120, 120}, false, 2);
    // The layers change atlas three times (level, common, level, level, common), so no single
    // batch can hold them all.
    for (const Region& region : {level, common, level, level, common}) AddSprites(region);
    AddTexts(MakeFont(common));
    for (int i = 0; i < 5; ++i) AddEmitter(common);
    // Lets buffers grow to their lasting size and the emitters fill up, since growth inside a
    // measured frame would count as an allocation.
    for (int i = 0; i < 200; ++i) Frame();
  }

  void Step() { stage_.Step(); }
  void Frame() {
    stage_.Step();
    stage_.Render(list_);
  }

  const DrawList& list() const { return list_; }
  int TweenCount() { return stage_.tweens().Count(); }
  int ParticleCount() const {
    int count = 0;
    for (const auto& emitter : emitters_) count += emitter->ParticleCount();
    return count;
  }

 private:
  Vec2 Somewhere() { return {random_.Between(150, 950), random_.Between(150, 450)}; }

  void AddSprites(const Region& region) {
    const auto layer = stage_.root().Add<Container>();
    for (int i = 0; i < 100; ++i) {
      const auto sprite = layer->Add<Image>(region);
      sprite->CenterPivot();
      sprite->MoveTo(Somewhere());
      // Every fifth sprite moves: 20 in each layer of 100, so 100 tweens over the five layers.
      // They repeat forever, which keeps that number steady for the whole run.
      if (i % 5 != 0) continue;
      stage_.tweens().To(*sprite, 1, {.x = Somewhere().x, .alpha = 0.5, .scale = 1.4, .rotation = 1},
                         {.ease = Ease::kOutElastic, .repeat = kForever, .reverse = true});
    }
  }

  void AddTexts(const std::shared_ptr<const BitmapFont>& font) {
    TextField* counter = nullptr;
    for (int i = 0; i < 40; ++i) {
      counter = stage_.root().Add<TextField>(font, Vec2{190, 70}, "Collect 25 gems", 24).get();
      counter->MoveTo(Somewhere());
    }
    // Only the last of the 40 fields changes. Its number starts from 10,000, so the text keeps
    // five digits and its length does not vary. The callback holds this, so the scene must stay
    // where it was built.
    stage_.OnFrame(*counter, [this, counter] { counter->SetNumber(10'000 + random_.Below(10'000)); });
  }

  void AddEmitter(const Region& region) {
    // At 240 particles a second that live for about a second, the cap of 100 is what sets the
    // count, and five emitters give 500.
    const ParticleConfig config{.rate = 240,
                                .max_particles = 100,
                                .life = {1, 0.2},
                                .speed = {80, 20},
                                .spin = {0, 180},
                                .blend = Blend::kAdditive};
    emitters_.push_back(stage_.root().Add<ParticleEmitter>(config, region));
    emitters_.back()->MoveEmitterTo(Somewhere());
    emitters_.back()->Start();
  }

  FakeGraphics graphics_;
  Random random_;
  Stage stage_;
  DrawList list_;
  std::vector<Ref<ParticleEmitter>> emitters_;
};

void StepAndBuildDrawList(benchmark::State& state) {
  BusyScene scene;
  std::int64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Read right around the frame, so that allocations by the benchmark library stay out of the
    // sum.
    const std::int64_t before = allocation_count;
    scene.Frame();
    allocations += allocation_count - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["cpu_us_limit"] = kFrameBudgetMicroseconds;
  // The batches and quads are those of the last frame, not a maximum over the run.
  state.counters["draw_calls"] = static_cast<double>(scene.list().batches().size());
  state.counters["draw_call_limit"] = kMaxDrawCalls;
  state.counters["quads"] = static_cast<double>(scene.list().quads().size());
  state.counters["particles"] = scene.ParticleCount();
  state.counters["tweens"] = scene.TweenCount();
  if (allocations > 0) state.SkipWithError("a steady frame allocates");
  if (scene.list().batches().size() > kMaxDrawCalls) state.SkipWithError("too many draw calls");
}
BENCHMARK(StepAndBuildDrawList)->Unit(benchmark::kMicrosecond);

void StepWithoutDrawing(benchmark::State& state) {
  BusyScene scene;
  for ([[maybe_unused]] auto iteration : state) scene.Step();
}
BENCHMARK(StepWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvane
