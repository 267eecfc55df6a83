/*
 * Checks how long callbacks, their owners and the objects they belong to live while callbacks are
 * being dispatched. Register hides which of five sources a callback hangs on, and Fire drives them
 * all once, so a LifetimeTest case reads the same for each source. The callbacks write to log_,
 * whose order is then compared. The last test covers removal through a handle instead of through
 * an owner.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/stage_fixture.h"
#include "support/fake_http.h"

namespace torvane {
namespace {

enum class Source { kTouch, kFrame, kTween, kDelayedCall, kNetworkAnswer };

// Every case runs for each source of callbacks. All callbacks of a case come due in the same dispatch, in order.
class LifetimeTest : public StageFixture, public testing::WithParamInterface<Source> {
 protected:
  // The object matters to touches and tweens alone; the other sources know just the owner. The
  // tween and the delayed call take no time, so they come due in the next Step.
  void Register(DisplayObject& object, const Owner& owner, const std::function<void()>& callback) {
    switch (GetParam()) {
      case Source::kTouch: object.OnTouch(owner, [callback](const Touch&) { callback(); }); break;
      case Source::kFrame: stage_.OnFrame(owner, callback); break;
      case Source::kTween: tweens_.To(object, 0, {.alpha = 0}).Then(owner, callback); break;
      case Source::kDelayedCall: tweens_.After(0, owner, callback); break;
      case Source::kNetworkAnswer:
        http_.Get("http://a.test/answer", owner, [callback](const auto&) { callback(); });
        break;
    }
  }

  // Drives each source in turn, though a case has registered with one. The touch lands on box_ and
  // passes up through screen_ to root_, so cases register in that order to get the same log from
  // each source.
  void Fire() {
    stage_.HandleTouch(0, TouchPhase::kBegan, {1, 1});
    stage_.Step();
    http_.Serve("/answer", "");
    http_.Poll();
  }

  std::function<void()> Note(const std::string& text) {
    return [this, text] { log_.push_back(text); };
  }

  FakeHttp http_{dispatcher_};
  Container& screen_ = *root_.Add<Container>();
  // The reference does not own the box; the tree does. The long name sits in its own heap block,
  // so reading it after the box has gone would read freed memory instead of bytes that may still
  // look right.
  Image& box_ = *AddBox(screen_, "a name too long to be stored inside the string itself");
  std::vector<std::string> log_;
};

TEST_P(LifetimeTest, AnObjectThatRemovesItselfIsFreedWhenItsCallbackReturns) {
  const auto watch = box_.weak_from_this();
  Register(box_, box_, [this] {
    box_.RemoveFromParent();
    // The tree has let go of the box by now, so the dispatch itself must keep it alive until this
    // callback returns.
    log_.push_back(box_.name.substr(0, 6));
  });
  Register(screen_, screen_, Note("screen"));
  Fire();
  EXPECT_THAT(log_, testing::ElementsAre("a name", "screen"));
  EXPECT_TRUE(watch.expired());
}

TEST_P(LifetimeTest, NothingFiresForAScreenThatAnEarlierCallbackClosed) {
  Register(box_, box_, [this] {
    screen_.RemoveFromParent();
    screen_.RemoveChildren();
    log_.push_back(box_.name.substr(0, 6));
  });
  Register(box_, screen_, Note("box"));
  Register(screen_, screen_, Note("screen"));
  // Hangs on the root, which stays, but belongs to the screen: the owner decides whether it still
  // fires.
  Register(root_, screen_, Note("root, for the screen"));
  Register(root_, test_, Note("root"));
  Fire();
  EXPECT_THAT(log_, testing::ElementsAre("a name", "root"));

  // Renewing ends what was registered for test_, so that nothing but the root object is left to
  // count.
  test_.Renew();
  EXPECT_EQ(stage_.TakeCensus(), Stage::Census{.objects = 1});
}

TEST_P(LifetimeTest, ACallbackMayDestroyTheOwnerOfALaterOneAndAddOthers) {
  auto victim = std::make_unique<Lifetime>();
  Register(box_, test_, [&] {
    victim.reset();
    // So many additions would make a vector of listeners move its elements while one of them is
    // running. None of the new ones may run in this dispatch.
    for (int i = 0; i < 100; ++i) Register(box_, test_, Note("too early"));
    log_.emplace_back("first");
  });
  Register(box_, *victim, Note("victim"));
  Register(box_, test_, Note("last"));
  Fire();
  EXPECT_THAT(log_, testing::ElementsAre("first", "last"));
}

INSTANTIATE_TEST_SUITE_P(EverySource, LifetimeTest,
                         testing::Values(Source::kTouch, Source::kFrame, Source::kTween, Source::kDelayedCall,
                                         Source::kNetworkAnswer));

using ListenerTest = StageFixture;

TEST_F(ListenerTest, AHandleRemovesItsListenerAtOnce) {
  int calls = 0;
  ListenerHandle first;
  ListenerHandle second;
  first = stage_.OnFrame(test_, [&] {
    first.Remove();
    second.Remove();
    ++calls;
  });
  second = stage_.OnFrame(test_, [&] { calls += 100; });
  EXPECT_TRUE(second.IsActive());
  Run(3);
  // The first run removes both listeners before the second has had its turn, so neither the 100
  // nor another 1 is added.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(stage_.TakeCensus().frame_listeners, 0);
}

}  // namespace
}  // namespace torvane
