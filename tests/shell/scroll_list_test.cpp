/*
 * Checks when a touch on a list turns into a drag, for both grips. Each case puts a fresh list on
 * the title screen, touches it once and removes it.
 */
#include "shell/scroll_list.h"

#include <gmock/gmock.h>

#include "support/rig.h"

namespace torvane {
namespace {

TEST(ScrollList, ARowGivesWayOnceTheFingerHasMovedMoreThanFifteenUnits) {
  using Grip = ScrollList::Grip;
  // A distance of exactly 15 does not drag. From 300.25 to 284.75 is 15.5, enough for kAfterSlack,
  // but in whole units it is 300 - 284.75 = 15.25, cut to 15, and the row keeps the touch.
  struct Case {
    Grip grip;
    double from;
    double to;
    bool drags;
  };
  Rig rig;
  rig.Start();
  // In whole units the touch-down point is cut as well as the distance: 316.5 lies 16 units from 300.75.
  for (const Case& test :
       {Case{Grip::kAfterSlack, 300.25, 315.25, false}, Case{Grip::kAfterSlack, 300.25, 284.75, true},
        Case{Grip::kAfterSlack, 300.75, 315.75, false}, Case{Grip::kAfterWholeSlack, 300.25, 284.75, false},
        Case{Grip::kAfterWholeSlack, 300.25, 316.25, true}, Case{Grip::kAfterWholeSlack, 300.75, 316.5, true}}) {
    SCOPED_TRACE(testing::Message() << (test.grip == Grip::kAfterSlack ? "as it is, " : "in whole units, ") << test.from
                                    << " to " << test.to);
    const auto list = Config::menu->Add<ScrollList>();
    list->MoveTo({0, 100});
    list->SetClip({0, 0, 100, 300}, ScrollList::Axis::kVertical, 300);
    list->scroll_body->AddPicture("dark", {.anchor = kTopLeft, .name = "row"})->SetSize({100, 1000});
    list->OnTouch(*list, [&list, &test](const Touch& touch) { list->Follow(touch, test.grip); });

    rig.Press({50, test.from});
    rig.Move({50, test.to});
    EXPECT_EQ(list->IsDragged(), test.drags);
    rig.Release({50, test.to});
    // The touch handler refers to the local list, so the list has to leave the stage before the
    // iteration ends.
    list->RemoveFromParent();
  }
}

}  // namespace
}  // namespace torvane
