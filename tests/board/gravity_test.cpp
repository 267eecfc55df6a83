#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "board/layers.h"
#include "board_table.h"
#include "engine/draw_list.h"

namespace torvane {
namespace {

TEST(Gravity, GemsFallPastHolesLocksAndStonesAndNewOnesQueueAboveTheBoard) {
  struct Case {
    Picture picture;
    std::vector<int> sources;  // The row that each row's gem comes from.
  };
  constexpr int kNone = 99;
  // The bomb in column 1 destroys the cells beside it in column 0.
  const std::vector<Case> cases = {
      {{"r", "o", "r", "o", "r rS", "o"}, {-3, -2, -1, 0, 1, 2}},
      {{"r", "o", "r", "o", ". rS", "o"}, {-2, -1, 0, 1, kNone, 2}},
      {{"r*", "o#", "rx", "o", ". rS", "."}, {-1, 1, 2, 0, kNone, kNone}},
      {{".", "o#", "rx", "o", ". rS", "o"}, {kNone, 1, 2, -2, kNone, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.picture));
    BoardTable table(c.picture);
    const bool item = table.At(0, 0).special;
    table.board().Strike(BoosterId::kOneCell, {4, 1}, {});
    table.RunToRefill();
    std::vector<int> sources;
    for (int row = 0; row < std::ssize(c.sources); ++row) {
      const Zone& zone = table.At(row, 0);
      sources.push_back(zone.gem ? static_cast<int>(zone.gem->y / kCellSize - 0.5) : kNone);
      EXPECT_EQ(zone.special, item && sources.back() == 0);
    }
    EXPECT_EQ(sources, c.sources);
  }
}

TEST(Gravity, AFallGathersSpeedAndIsTestedAfterItsBounce) {
  BoardTable table({"r", "o r r"});
  table.board().Strike(BoosterId::kOneCell, {1, 0}, {});
  const Zone& zone = table.At(1, 0);
  table.Run(3);
  EXPECT_DOUBLE_EQ(zone.gem->y, 32 + 6 + 6.4 + 6.8);
  EXPECT_FALSE(table.At(0, 0).active);

  EXPECT_EQ(table.RunUntil([&] { return zone.active; }), 5);
  table.Run(6);
  EXPECT_EQ(zone.gem->y, zone.y - 8);
  EXPECT_EQ(table.RunUntil([&] { return table.scores.size() > 1; }), 6);
  EXPECT_EQ(table.Destroyed(2, 3), (Picture{"...", "211"}));
}

// The highest point on the stage where anything is drawn, with what a clip hides left out.
double TopDrawn(const Stage& stage) {
  DrawList list;
  stage.Render(list);
  double top = std::numeric_limits<double>::infinity();
  for (const DrawList::Batch& batch : list.batches()) {
    for (std::size_t i = batch.first_quad; i < batch.first_quad + batch.quad_count; ++i) {
      const DrawList::Quad& quad = list.quads()[i];
      const auto [left, right] = std::ranges::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
      const auto [low, high] = std::ranges::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
      Rect drawn(left, low, right - left, high - low);
      if (batch.clip_rect) drawn = drawn.Intersection(*batch.clip_rect);
      if (!drawn.IsEmpty()) top = std::min(top, drawn.y);
    }
  }
  return top;
}

TEST(Gravity, NewGemsAreSeenFromTheBoardsTopEdgeOn) {
  BoardTable table({"r", "r", "o", "r"});
  constexpr double kTopEdge = 200;
  table.board().Place({100, kTopEdge}, 0.5);
  table.board().par_cont()->visible = table.board().buff_cont()->visible = false;
  table.board().Swipe({3, 0}, Direction::kUp);
  table.RunToRefill();

  // Three new gems come down the first column, but nothing is drawn above the edge. At rest the gems stand clear of
  // the cells' edges, so only a gem cut off by the edge is drawn from there.
  std::vector<double> tops;
  while (table.At(0, 0).empty) {
    tops.push_back(TopDrawn(table.bare.stage));
    table.Run(1);
  }
  EXPECT_EQ(std::ranges::min(tops), kTopEdge);
}

// Where the layer draws the picture, counting from the first that it draws.
std::ptrdiff_t DrawnAs(const Container& layer, const DisplayObject* picture) {
  std::vector<const DisplayObject*> order;
  layer.ForEachDescendant([&](const DisplayObject& object) { order.push_back(&object); });
  return std::ranges::find(order, picture) - order.begin();
}

TEST(Gravity, NewGemsFallBehindTheGemsOnTheBoardEvenThoseDrawnAfresh) {
  // The reshuffle draws every gem afresh, the locked one too; then a new gem falls past the lock.
  BoardTable table({"rx", "o"});
  table.board().Reshuffle();
  table.RunToRest();
  const Image* locked = table.At(0, 0).gem.get();
  table.board().Strike(BoosterId::kOneCell, {1, 0}, {});
  table.RunToRefill();
  table.Run(3);
  const Zone& filled = table.At(1, 0);
  ASSERT_TRUE(filled.empty && filled.gem);
  ASSERT_LT(filled.gem->y, table.At(0, 0).y);
  const Container& layer = *table.board().char_cont();
  EXPECT_LT(DrawnAs(layer, filled.gem.get()), DrawnAs(layer, locked));
}

}  // namespace
}  // namespace torvane
