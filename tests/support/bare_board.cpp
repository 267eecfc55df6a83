/*
 * Puts a real board on a bare stage, with an atlas of blank pictures made in memory, so that the
 * board's logic can run frame by frame. The constructor attaches the board's layers to the stage
 * and starts its opening animation; from then on Step drives the stage and the board together.
 */
#include "support/bare_board.h"

#include <fmt/format.h>

#include "shell/picture_tables.h"
#include "support/fake_graphics.h"

namespace torvane {
namespace {

constexpr int kPictureSize = 64;
constexpr int kClipFrames = 20;

// Stands in for both the level atlas and the common one. Every picture has a place of its own, so regions differ.
Atlas BlankAtlas() {
  AtlasDescriptor descriptor;
  const auto add = [&pictures = descriptor.sub_textures](std::string_view name) {
    // The count before the push is the x of the new region: picture 5 covers x 5 to 68 and
    // overlaps its neighbours, yet no two regions are equal.
    pictures.push_back({std::string(name), static_cast<int>(pictures.size()), 0, kPictureSize, kPictureSize});
  };
  using T = PictureTables;
  for (const auto& table : {T::cells, T::cells_special, T::cells_pow_1, T::cells_pow_2, T::cells_pow_4}) {
    for (const std::string_view name : table) add(name);
  }
  for (const std::string_view name : T::bases) add(name);
  for (const char* name : {"flower", "hold", "block", "line", "empty", "load_splash", "bonuscat"}) add(name);
  for (const char* prefix : {"eff", "expl", "clay_", "roots_"}) {
    for (int frame = 0; frame < kClipFrames; ++frame) add(fmt::format("{}{:02}", prefix, frame));
  }
  return {FakeGraphics().MakeTexture(1024, kPictureSize), descriptor};
}

}  // namespace

BareBoard::BareBoard(const LevelData& level, BoardListener& listener, std::uint64_t seed,
                     GameData::ScoreBonus score_bonus)
    : random_(seed), atlas_(BlankAtlas()) {
  // Made in the body, once stage, random_ and atlas_ exist for it; declared last, it is also
  // destroyed before them.
  board = std::make_unique<Board>(BoardSetup{.level = level,
                                             .listener = listener,
                                             .tweens = stage.tweens(),
                                             .random = random_,
                                             .screen = stage.root(),
                                             .atlas = atlas_,
                                             .common_atlas = atlas_,
                                             .font = std::make_shared<BitmapFont>(Region(), FontDescriptor()),
                                             .cell_bonus = score_bonus.cell,
                                             .unite_bonus = score_bonus.unite});
  for (const auto& layer : {board->par_cont(), board->char_cont(), board->buff_cont()}) stage.root().AddChild(layer);
  board->RunStartAnim();
}

void BareBoard::Step(bool paused) {
  stage.Step();
  // The stage moves before the board's frame. Once the owner has reset the board, the stage runs
  // on alone.
  if (board && !paused) board->Framer();
}

}  // namespace torvane
