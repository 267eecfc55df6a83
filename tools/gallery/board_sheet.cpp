/*
 * Lays the boards of one map out on a single stage, ten to a row, lets them all play their opening
 * animation together and takes one picture. The boards share the stage's tweens, the random
 * numbers and the atlas, and must live until the capture.
 */
#include "gallery/board_sheet.h"

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/text_field.h"
#include "shell/config.h"
#include "support/bare_board.h"

namespace torvane {
namespace {

constexpr int kColumns = 10;
constexpr Vec2 kSlot{200, 220};
constexpr double kCaptionHeight = 28;
constexpr double kBoardScale = 0.3;
constexpr int kPopInFrames = 240;

void AddCaption(Container& sheet, Vec2 corner, int number, const LevelData& level) {
  const std::string limit =
      level.IsTimed() ? fmt::format("{} s", level.time_cnt) : fmt::format("{} moves", level.moves_cnt);
  const auto caption = sheet.Add<TextField>(Config::font, Vec2{kSlot.x, kCaptionHeight},
                                            fmt::format("{}: {}{}", number, limit, level.wall ? ", gate" : ""), 13);
  caption->MoveTo(corner + Vec2{0, kSlot.y - kCaptionHeight});
}

}  // namespace

Screenshot CaptureBoardSheet(OffscreenRenderer& renderer, int map) {
  const std::vector<LevelData>& levels = Config::locs->maps[map].levels;
  const int count = static_cast<int>(levels.size());
  // Rounds up: 23 levels need 3 rows, which makes a stage of 2000 x 660.
  const int rows = (count + kColumns - 1) / kColumns;
  Stage stage({kColumns * kSlot.x, rows * kSlot.y});
  stage.root().Add<Image>(Config::atlas["load_back"])->SetSize(stage.size);

  // The first level's atlas serves the whole sheet, so the map needs at least one level, and its
  // levels should share that atlas.
  const Atlas atlas = Config::CreateAtlas(levels[0].atlas, levels[0].xml);
  DeafListener listener;
  Random random;
  std::vector<std::unique_ptr<Board>> boards;
  for (int i = 0; i < count; ++i) {
    Board& board = *boards.emplace_back(std::make_unique<Board>(
        BoardSetup{levels[i], listener, stage.tweens(), random, stage.root(), atlas, Config::atlas, Config::font}));
    const int row = i / kColumns;
    // Index 13 is column 3 of row 1, with its corner at 600, 220.
    const Vec2 corner{i % kColumns * kSlot.x, row * kSlot.y};
    // Centres the board in the slot above the caption. A board 600 wide shrinks to 180 and starts
    // 10 from the slot's left edge.
    board.Place(corner + (kSlot - Vec2{0, kCaptionHeight} - board.Size() * kBoardScale) / 2, kBoardScale);
    stage.root().AddChild(board.par_cont());
    stage.root().AddChild(board.char_cont());
    board.RunStartAnim();
    // Numbers run on from the maps before this one.
    AddCaption(stage.root(), corner, Config::locs->LevelsBefore(map) + i + 1, levels[i]);
  }

  // Steps through the animation first, or the picture would catch the boards half dealt.
  for (int frame = 0; frame < kPopInFrames; ++frame) stage.Step();
  return renderer.Capture(stage, static_cast<int>(stage.size.x), static_cast<int>(stage.size.y));
}

}  // namespace torvane
