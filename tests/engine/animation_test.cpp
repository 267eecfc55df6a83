/*
 * Pins down the timing of tweens, clips, particles and the frame clock, step by step at sixty
 * steps a second. The animation tests share a stage and a box from the fixture, advance them with
 * Run or Trace, and compare exact values after given steps. Many expectations depend on the order
 * within a step, such as which tween writes last or whether a callback comes before a completion.
 * The clock tests feed in times by hand and count the steps returned.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "engine/clip.h"
#include "engine/draw_list.h"
#include "engine/frame_clock.h"
#include "engine/particle_emitter.h"
#include "engine/particle_xml.h"
#include "engine/stage_fixture.h"

namespace torvane {
namespace {

using testing::ElementsAre;

class AnimationTest : public StageFixture {
 protected:
  // What `probe` reads after each of so many steps.
  std::vector<double> Trace(int steps, const std::function<double()>& probe) {
    // Reads after each step, so the first value already shows one step of movement.
    std::vector<double> values;
    while (std::ssize(values) < steps) {
      stage_.Step();
      values.push_back(probe());
    }
    return values;
  }

  Ref<Image> box_ = AddBox(root_, "box");
};

ParticleConfig Parse(const std::string& children) {
  pugi::xml_document document;
  document.load_string(("<part>" + children + "</part>").c_str());
  return ParseParticleConfig(document.first_child());
}

TEST_F(AnimationTest, HalfASecondIsThirtyStepsAndEndsExactly) {
  using enum Ease;
  for (const Ease ease : {kLinear, kIn, kOut, kInBack, kOutBack, kInElastic, kOutElastic}) {
    std::vector<double> at_completion;
    box_->x = 0.7;
    tweens_.To(*box_, 0.5, {.x = 0.1}, {.ease = ease}).Then(test_, [&] { at_completion.push_back(box_->x); });
    Run(29);
    EXPECT_TRUE(at_completion.empty());
    // Back and elastic curves may swing past the target, hence the wide margin one step before the
    // end. On the last step the value must be exactly 0.1, with no rounding left over.
    EXPECT_NEAR(box_->x, 0.1, 0.25);
    Run(1);
    EXPECT_THAT(at_completion, ElementsAre(0.1));
  }
  EXPECT_LT(Eased(kIn, 0.5), 0.5);
  EXPECT_GT(Eased(kOut, 0.5), 0.5);
  EXPECT_LT(Eased(kInBack, 0.3), 0);
  EXPECT_GT(Eased(kOutElastic, 0.15), 1);
  // In floating point the sum lies slightly above 0.3, and rounding up would make it 19 steps.
  EXPECT_EQ(StepsIn(0.1 + 0.2), 18);
}

TEST_F(AnimationTest, ADelayedTweenStartsFromWhereTheObjectThenIsAndTheLaterTweenWins) {
  tweens_.To(*box_, 8 * kStepSeconds, {.x = 80});
  tweens_.To(*box_, 2 * kStepSeconds, {.x = 0}, {.delay = 2 * kStepSeconds});
  // The first tween adds 10 a step. In step 3 it writes 30, from which the delayed one starts, and
  // halfway to 0 that gives 15. In step 4 the later tween overwrites 40 with 0; then it is over,
  // and step 5 shows 50.
  EXPECT_THAT(Trace(5, [&] { return box_->x; }), ElementsAre(10, 20, 15, 0, 50));
}

TEST_F(AnimationTest, RepeatsReverseAndOneAddedDuringAStepWaitsForTheNext) {
  tweens_.To(*box_, 2 * kStepSeconds, {.y = 8}, {.ease = Ease::kIn, .repeat = 2, .reverse = true}).Then(test_, [&] {
    tweens_.To(*box_, 2 * kStepSeconds, {.y = 2}, {.repeat = kForever});
  });
  // The way back plays the same curve in reverse: easing in afresh from 8 would give 7 in step 3,
  // not 1. The tween added at the end of step 4 first moves in step 5, and without reverse it
  // jumps back to 0 for each repeat.
  EXPECT_THAT(Trace(9, [&] { return box_->y; }), ElementsAre(1, 8, 1, 0, 1, 2, 1, 2, 1));
}

TEST_F(AnimationTest, RemovingTweensDropsCompletionsDueInTheSameStepButSparesNewTweens) {
  // Added first, so in step 60 it runs before the box's tween. That tween is removed before it can
  // write 60 or complete, which leaves x at 59.
  tweens_.After(1, test_, [&] {
    tweens_.Remove(*box_);
    tweens_.To(*box_, 1, {.alpha = 0}).ThenRemove();
  });
  tweens_.To(*box_, 1, {.x = 60}).Then(test_, [] { ADD_FAILURE(); });
  // Nothing else owns this image, so it is gone before the first step and its completion must not
  // run.
  tweens_.To(*std::make_shared<Image>(), 1, {.x = 60}).Then(test_, [] { ADD_FAILURE(); });
  Run(60);
  EXPECT_DOUBLE_EQ(box_->x, 59);
  EXPECT_TRUE(tweens_.IsTweening(*box_));
  Run(60);
  EXPECT_EQ(box_->Parent(), nullptr);
  EXPECT_EQ(tweens_.Count(), 0);
}

TEST_F(AnimationTest, ClipsLoopStopAtTheEndAndTakeTweens) {
  const auto clip = root_.Add<Clip>(std::vector(3, Picture(8, 8)), 30);
  const auto shown = [&] { return clip->CurrentFrame(); };
  // At 30 frames a second each picture lasts two steps.
  EXPECT_THAT(Trace(7, shown), ElementsAre(0, 1, 1, 2, 2, 0, 0));
  clip->loop = false;
  EXPECT_THAT(Trace(6, shown), ElementsAre(1, 1, 2, 2, 2, 2));
  EXPECT_FALSE(clip->IsPlaying());

  tweens_.To(*clip, 2 * kStepSeconds, &Clip::frame, 0);
  EXPECT_THAT(Trace(3, shown), ElementsAre(1, 0, 0));
  clip->Play();
  // Off the stage the clip is no longer stepped, so it stays on frame 0 although it is playing.
  clip->RemoveFromParent();
  EXPECT_THAT(Trace(2, shown), ElementsAre(0, 0));
}

TEST_F(AnimationTest, AnEmitterLeavesATrailAndStopsWithOrWithoutIt) {
  box_->RemoveFromParent();
  const auto emitter = root_.Add<ParticleEmitter>(
      Parse(R"(<emission rate="60" max="40"/><lifetime value="1"/><angle value="90" variance="0"/><speed value="60"/>
               <size start="2" end="2"/><color start="#FF000080" end="#FF000080"/>)"),
      Picture(8, 8));
  // Half a second at 60 a second makes 30 particles, one a step, while the emitter moves 10 units
  // a step. With a lifetime of 60 steps all of them are still there after 40.
  emitter->Burst({100, 100}, 0.5);
  tweens_.To(*emitter, 0.5, &ParticleEmitter::emitter_x, 400);
  Run(40);
  EXPECT_FALSE(emitter->IsEmitting());

  DrawList list;
  stage_.Render(list);
  ASSERT_EQ(list.quads().size(), 30);
  // The first particle was born at x = 110, and its corner lies one unit less, at 109. It has
  // fallen 39 units since: 100 + 39 - 1 = 138. The last one was born at 400.
  EXPECT_NEAR(list.quads().front()[0].x, 109, 1e-3);
  EXPECT_NEAR(list.quads().front()[0].y, 138, 1e-3);
  EXPECT_NEAR(list.quads().back()[0].x, 399, 1e-3);
  // The colour comes out multiplied by its alpha: red 255 at alpha 128 is 128.
  EXPECT_THAT(list.quads().back()[0].rgba, ElementsAre(128, 0, 0, 128));

  emitter->Start();
  Run(55);
  // The cap of 40 holds although 55 steps would have brought 55 new particles.
  EXPECT_EQ(emitter->ParticleCount(), 40);
  emitter->Stop();
  // One step more than a lifetime, so that even the youngest particle has died.
  Run(61);
  EXPECT_EQ(emitter->ParticleCount(), 0);
  emitter->Start();
  Run(5);
  emitter->StopAndClear();
  Run(1);
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST(ParticleXmlTest, RefusesWhatWouldHangOrMislead) {
  // Each snippet is well-formed XML, so the refusal has to come from checking the values.
  for (const char* bad : {R"(<emission rate="1e30"/>)", R"(<emission max="-1"/>)", R"(<lifetime value="nan"/>)",
                          R"(<speed value="fast"/>)", R"(<color end="#FFF"/>)", R"(<blend mode="screen"/>)"}) {
    EXPECT_THROW(Parse(bad), std::runtime_error) << bad;
  }
}

// Frames come a millisecond early or late, and a fast display never gets two steps in one frame.
TEST(FrameClockTest, StepsSixtyTimesASecondOnEveryDisplay) {
  Random random;
  for (const int hertz : {30, 50, 60, 75, 120, 144}) {
    FrameClock clock;
    clock.Advance(1000);
    int steps = 0;
    int most_in_a_frame = 0;
    for (int frame = 1; frame <= 10 * hertz; ++frame) {
      // The time is worked out from the frame number, so the jitter does not add up over the ten
      // seconds.
      const int now = clock.Advance(1000 + 1.0 * frame / hertz + random.Between(-0.001, 0.001));
      steps += now;
      most_in_a_frame = std::max(most_in_a_frame, now);
    }
    EXPECT_NEAR(steps, 600, 1) << hertz;
    // At 50 frames a second, 60 steps need 1.2 a frame, so some frames take two.
    EXPECT_EQ(most_in_a_frame, hertz >= 60 ? 1 : 2) << hertz;
  }
}

TEST(FrameClockTest, IgnoresJitterAndDropsWhatItCannotCatchUp) {
  FrameClock clock;
  Random random;
  clock.Advance(0);
  // Neighbouring frames lie 0.8 to 1.2 steps apart, yet each must give exactly one step.
  for (int frame = 1; frame <= 600; ++frame) ASSERT_EQ(clock.Advance((frame + random.Between(0.4, 0.6)) / 60), 1);
  // Nearly five seconds are missing, about 300 steps, but only four are made up. The single step
  // that follows shows that the rest is dropped and not owed.
  EXPECT_EQ(clock.Advance(15), 4);
  EXPECT_EQ(clock.Advance(15 + kStepSeconds), 1);
  clock.Reset();
  // After a reset the next time is a new beginning, so the leap to 500 gives one step and not
  // four.
  EXPECT_EQ(clock.Advance(500), 1);
}

// The published first output of SplitMix64 for the seed 0.
TEST(RandomTest, IsTheSameEverywhere) { EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAF); }

}  // namespace
}  // namespace torvane
