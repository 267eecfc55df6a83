#include "shell/scroll_list.h"

#include <gmock/gmock.h>

#include "support/rig.h"

namespace torvane {
namespace {

TEST(ScrollList, ARowGivesWayOnceTheFingerHasMovedMoreThanFifteenUnits) {
  using Grip = ScrollList::Grip;
  struct Case {
    Grip grip;
    double move;
    bool drags;
  };
  Rig rig;
  rig.Start();
  for (const Case& test : {Case{Grip::kAfterSlack, 15, false}, Case{Grip::kAfterSlack, -15.5, true},
                           Case{Grip::kAfterWholeSlack, -15.5, false}, Case{Grip::kAfterWholeSlack, 16, true}}) {
    SCOPED_TRACE(testing::Message() << (test.grip == Grip::kAfterSlack ? "as it is, " : "in whole units, ")
                                    << test.move);
    const auto list = Config::menu->Add<ScrollList>();
    list->MoveTo({0, 100});
    list->SetClip({0, 0, 100, 300}, ScrollList::Axis::kVertical, 300);
    list->scroll_body->AddPicture("dark", {.anchor = kTopLeft, .name = "row"})->SetSize({100, 1000});
    list->OnTouch(*list, [&list, &test](const Touch& touch) { list->Follow(touch, test.grip); });

    rig.Press({50, 300.25});
    rig.Move({50, 300.25 + test.move});
    EXPECT_EQ(list->IsDragged(), test.drags);
    rig.Release({50, 300.25 + test.move});
    list->RemoveFromParent();
  }
}

}  // namespace
}  // namespace torvane
