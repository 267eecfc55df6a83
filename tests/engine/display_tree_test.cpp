/*
 * Exercises the display tree on a stage with fake graphics: geometry, parenting, touch routing,
 * buttons, draw lists and atlas regions. The tests add objects under root_, then read their
 * geometry, feed HandleTouch and record what a listener on the root receives, or render into a
 * fresh DrawList and count its quads. A later child lies above an earlier one, so the order of the
 * AddBox calls is part of a scene.
 */
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/atlas.h"
#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/stage_fixture.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using DisplayTreeTest = StageFixture;

TEST_F(DisplayTreeTest, BoundsIncludeChildrenAndSizeSetsScale) {
  const auto group = root_.Add<Container>();
  AddBox(*group, "left", {-50, 0, 100, 20});
  AddBox(*group, "hidden", {100, 30, 50, 10})->visible = false;
  group->Add<Container>()->x = 900;
  // The hidden box still counts, so x runs from -50 to 150 and y from 0 to 40. The empty container
  // at 900 adds nothing.
  EXPECT_EQ(group->Bounds(), Rect(-50, 0, 200, 40));

  group->CenterPivot();
  group->scale_x = -1;
  // SetSize keeps the sign of the scale: 100 over the unscaled width of 200 gives -0.5, and 80
  // over 40 gives 2. The pivot at (50, 20) is now the origin, so the bounds lie evenly about it.
  group->SetSize({100, 80});
  EXPECT_EQ(group->scale_x, -0.5);
  EXPECT_EQ(group->Bounds(), Rect(-50, -40, 100, 80));

  group->rotation = std::numbers::pi / 2;
  EXPECT_NEAR(group->Width(), 80, 1e-9);
  // Seen from the pivot the point is (100, 0). The scale makes it (-50, 0) and the quarter turn
  // (0, -50).
  const Vec2 on_stage = group->LocalToStage({150, 20});
  EXPECT_NEAR(on_stage.y, -50, 1e-9);
  EXPECT_NEAR(group->StageToLocal(on_stage).x, 150, 1e-9);
}

TEST_F(DisplayTreeTest, ChildrenKeepOneParentAndTheirOrder) {
  auto group = root_.Add<Container>();
  const auto a = AddBox(root_, "a");
  const auto b = AddBox(*group, "b");
  // Adding an object to a second parent takes it out of the first, which leaves the root with the
  // group alone.
  group->AddChildAt(a, 0);
  EXPECT_EQ(root_.ChildCount(), 1);
  EXPECT_THAT(group->Children(), ElementsAre(a, b));
  group->BringToFront(*a);
  EXPECT_THAT(group->Children(), ElementsAre(b, a));
  EXPECT_EQ(root_.Find<Image>("b"), b);
  EXPECT_EQ(root_.Find<Button>("b"), nullptr);
  // The root is an ancestor of the group, so taking it as a child would close a loop in the tree.
  EXPECT_THROW(group->AddChild(root_.shared_from_this()), std::invalid_argument);

  group->RemoveFromParent();
  EXPECT_EQ(a->GetStage(), nullptr);
  // Drops the last reference to the group. The child outlives it and must not keep a pointer to
  // the dead parent.
  group.reset();
  EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(DisplayTreeTest, TouchGoesToTheTopmostVisibleTouchableObject) {
  AddBox(root_, "floor", {0, 0, 500, 100});
  // An object with zero alpha still takes touches, unlike one with visible set to false.
  AddBox(root_, "clear", {0, 0, 50, 100})->alpha = 0;
  AddBox(root_, "hidden", {100, 0, 50, 100})->visible = false;
  AddBox(root_, "flat", {0, 0, 500, 100})->SetScale(0);
  const auto deaf = root_.Add<Container>();
  deaf->touchable = false;
  AddBox(*deaf, "inside deaf", {200, 0, 50, 100});
  const auto list = root_.Add<Container>();
  list->clip_rect = Rect{300, 0, 50, 100};
  AddBox(*list, "row", {300, 0, 200, 100});

  std::vector<std::string> hits;
  root_.name = "root";
  root_.OnTouch(test_, [&](const Touch& touch) { hits.emplace_back(touch.Name()); });
  // At 410 the row itself would be hit, since it reaches to 500, but the clip ends at 350 and the
  // floor gets the touch. At 600 only the root is left.
  for (const int x : {0, 110, 210, 310, 410, 600}) stage_.HandleTouch(0, TouchPhase::kBegan, {x, 0});
  EXPECT_THAT(hits, ElementsAre("clear", "floor", "floor", "row", "floor", "root"));
}

TEST_F(DisplayTreeTest, EachFingerKeepsItsTargetWhileThatStaysOnTheStage) {
  root_.name = "root";
  AddBox(root_, "a");
  const auto b = AddBox(root_, "b", {100, 0, 100, 100});
  std::vector<std::string> seen;
  root_.OnTouch(test_, [&](const Touch& touch) {
    seen.push_back(std::string(touch.Name()) + " from " + std::to_string(static_cast<int>(touch.previous.x)));
  });

  stage_.HandleTouch(1, TouchPhase::kBegan, {10, 10});
  stage_.HandleTouch(2, TouchPhase::kBegan, {110, 10});
  // This point lies over b, but finger 1 began on a and stays with it. The move to 170 comes after
  // the end of the touch and reports nothing.
  stage_.HandleTouch(1, TouchPhase::kMoved, {150, 10});
  stage_.HandleTouch(1, TouchPhase::kEnded, {160, 10});
  stage_.HandleTouch(1, TouchPhase::kMoved, {170, 10});
  // Finger 2 loses its target here, so its end is reported for the root instead.
  b->RemoveFromParent();
  stage_.HandleTouch(2, TouchPhase::kEnded, {110, 10});
  EXPECT_THAT(seen, ElementsAre("a from 10", "b from 110", "a from 10", "a from 150", "root from 110"));
}

TEST_F(DisplayTreeTest, ButtonIsOneTargetAndSinksUnderTheFinger) {
  const auto button = root_.Add<Button>(Picture(200, 80));
  AddBox(*button, "icon", {0, 0, 20, 20});
  EXPECT_EQ(stage_.HitTest({5, 5}), button.get());

  const auto left_edge = [&] {
    DrawList list;
    stage_.Render(list);
    return list.quads().front()[0].x;
  };
  stage_.HandleTouch(0, TouchPhase::kBegan, {5, 5});
  EXPECT_GT(left_edge(), 0);
  // The press shows in what is drawn, while the width that a layout would read stays the same.
  EXPECT_EQ(button->Width(), 200);
  // The finger is still down but 100 units past the right edge, and the picture is back at its
  // resting place.
  stage_.HandleTouch(0, TouchPhase::kMoved, {300, 5});
  EXPECT_EQ(left_edge(), 0);
  stage_.HandleTouch(0, TouchPhase::kEnded, {5, 5});
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(DisplayTreeTest, QuadsOfOneTextureShareADrawCallAndUnseenOnesAreLeftOut) {
  AddBox(root_, "plain");
  AddBox(root_, "glow")->blend = Blend::kAdditive;
  // It ends exactly at the stage's left edge, so it is left out. If it were drawn, its own texture
  // would split the first batch.
  root_.Add<Image>(Region(graphics_.MakeTexture(8, 8)))->x = -8;
  AddBox(root_, "clear")->alpha = 0;
  AddBox(root_, "plain");
  root_.Add<Image>(Region(graphics_.MakeTexture(8, 8)));

  DrawList list;
  stage_.Render(list);
  ASSERT_EQ(list.batches().size(), 2);
  // The two plain boxes and the additive one: a change of blend mode does not start a new batch
  // here.
  EXPECT_EQ(list.batches()[0].quad_count, 3);
}

TEST_F(DisplayTreeTest, NothingIsDrawnBehindABackdropThatHidesItAll) {
  AddBox(root_, "behind");
  const auto backdrop = AddBox(root_, "backdrop", {{}, stage_.size});
  backdrop->blend = Blend::kOpaque;
  const auto quads_drawn = [this] {
    DrawList list;
    stage_.Render(list);
    return list.quads().size();
  };
  EXPECT_EQ(quads_drawn(), 1);
  // Each change alone lets something behind show, such as a strip half a unit wide for x. The old
  // value is put back so that the cases do not add up.
  for (const auto& [property, value] :
       {std::pair{&backdrop->x, 0.5}, {&backdrop->alpha, 0.9}, {&backdrop->rotation, 0.1}}) {
    const double before = std::exchange(*property, value);
    EXPECT_EQ(quads_drawn(), 2);
    *property = before;
  }
}

TEST_F(DisplayTreeTest, AtlasGivesRegionsInUnitsAndFramesInOrder) {
  AtlasDescriptor descriptor = AtlasDescriptor::Parse(R"(<TextureAtlas imagePath="level.png">
      <SubTexture name="eff_02" x="20" y="0" width="8" height="8"/>
      <SubTexture name="eff_01" x="10" y="0" width="8" height="8"/>
      <SubTexture name="line" x="0" y="10" width="128" height="60" rotated="true" density="2"/>
    </TextureAtlas>)");
  descriptor.Find("line")->height -= 4;
  const Atlas atlas(texture_, descriptor);

  // The edited height is 56. Upright, the region is 56 by 128 pixels, and density 2 halves that to
  // 28 by 64.
  EXPECT_EQ(atlas["line"].Size(), Vec2(28, 64));
  EXPECT_THAT(atlas.Frames("eff"), ElementsAre(atlas["eff_01"], atlas["eff_02"]));
  EXPECT_THAT([&] { atlas["gem"]; }, testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("gem")));
  EXPECT_THROW(AtlasDescriptor::Parse("<TextureAtlas>"), std::runtime_error);
}

}  // namespace
}  // namespace torvane
