/*
 * Renders small scenes offscreen and checks the resulting pixels. Pictures are painted by a
 * function, encoded as PNG and decoded again by Upload, so the tests pass through the real
 * decoding path before drawing. The stage is 32 by 32 units, and Capture by default gives one
 * pixel a unit. Exact comparisons are used where no rounding is expected, and IsAbout elsewhere.
 */
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/stage.h"
#include "support/screenshot.h"

namespace torvane {
namespace {

using Paint = std::function<std::uint32_t(int x, int y)>;

// `paint` gives 0xRRGGBBAA.
Screenshot Picture(int width, int height, const Paint& paint) {
  // Calls paint row by row from the top left and stores the bytes as red, green, blue, alpha.
  Screenshot picture{width, height};
  for (int i = 0; i < width * height; ++i) {
    for (const int shift : {24, 16, 8, 0}) picture.rgba.push_back(paint(i % width, i / width) >> shift & 0xFF);
  }
  return picture;
}

// Red and green above, blue and white below.
std::uint32_t Quarters(int x, int y) {
  return y < 16 ? (x < 16 ? 0xFF0000FF : 0x00FF00FF) : (x < 16 ? 0x0000FFFF : 0xFFFFFFFF);
}

// Takes 0xRRGGBB and allows each channel to be off by 3, for rounding in blending and for JPEG
// loss. The channels become int before the subtraction, which would wrap around if unsigned.
MATCHER_P(IsAbout, rgb, "") {
  *result_listener << "which is 0x" << std::hex << arg;
  const auto close = [&](int shift) { return std::abs(int(arg >> shift & 0xFF) - int(rgb >> shift & 0xFF)) <= 3; };
  return close(16) && close(8) && close(0);
}

class RendererTest : public testing::Test {
 protected:
  Region Upload(int width, int height, const Paint& paint) {
    return Region(renderer_.graphics().DecodeTexture(Picture(width, height, paint).EncodePng()));
  }
  Region Plain(std::uint32_t rgba) {
    return Upload(32, 32, [rgba](int, int) { return rgba; });
  }
  Screenshot Capture(int side = 32) { return renderer_.Capture(stage_, side, side); }

  // The process id keeps test processes that run at the same time out of each other's folder.
  std::string folder_ = testing::TempDir() + "renderer_test_" + std::to_string(getpid());
  OffscreenRenderer renderer_{folder_};
  // Declared after renderer_, so it is destroyed first and its images let go of their textures
  // while the renderer still exists.
  Stage stage_{{32, 32}};
  Container& root_ = stage_.root();
};

TEST_F(RendererTest, BlendsPremultipliedPictures) {
  root_.Add<Image>(Plain(0x0000FFFF));
  const auto top = root_.Add<Image>(Plain(0xFF000080));
  // The top picture is red at alpha 0x80, about half. Normal blending leaves red 0x80 and 0x7F of
  // the blue; additive keeps all the blue. Opaque replaces the blue, but once the object itself is
  // faded to 0.5 it gives the same result as normal blending.
  const struct {
    Blend blend;
    double alpha;
    std::uint32_t expected;
  } cases[] = {{Blend::kNormal, 1, 0x80007F},
               {Blend::kNormal, 0.5, 0x4000BF},
               {Blend::kAdditive, 1, 0x8000FF},
               {Blend::kOpaque, 1, 0x800000},
               {Blend::kOpaque, 0.5, 0x4000BF}};
  for (const auto& [blend, alpha, expected] : cases) {
    top->blend = blend;
    top->alpha = alpha;
    EXPECT_THAT(Capture().RgbAt(5, 5), IsAbout(expected));
  }
}

TEST_F(RendererTest, TurnsRotatedRegionsUprightAndCutsWithoutStretching) {
  Region region = Upload(32, 32, Quarters);
  // The stored picture is drawn turned a quarter counterclockwise: its green top right corner
  // comes to the top left, and its red top left corner to the bottom left.
  region.rotated = true;
  const auto image = root_.Add<Image>(region);
  EXPECT_EQ(Capture().RgbAt(4, 4), 0x00FF00);
  EXPECT_EQ(Capture().RgbAt(28, 4), 0xFFFFFF);
  EXPECT_EQ(Capture().RgbAt(4, 28), 0xFF0000);

  // Pixel 13 tells a cut from a squeeze: squeezed to half its width, the picture would show there
  // what was at 26, which is white.
  image->CutTo(0.5);
  EXPECT_EQ(Capture().RgbAt(13, 4), 0x00FF00);
  EXPECT_EQ(Capture().RgbAt(18, 4), 0);
}

TEST_F(RendererTest, ClipsTiledPicturesAtAnyPixelSize) {
  Region tile = Upload(32, 32, Quarters);
  // A tile now covers 16 by 16 units, so each coloured quarter is 8 units wide.
  tile.density = 2;
  const auto list = root_.Add<Container>();
  list->Add<TiledImage>(tile, Vec2{22, 32});
  list->y = 2;
  list->clip_rect = Rect{2, 0, 30, 6};

  // Four pixels a unit. The clip, moved down by 2, spans pixels 8 to 127 across and 8 to 31 down,
  // and the tiles end at 22 units, which is pixel 88. The points checked lie just inside and just
  // outside these edges.
  const Screenshot shot = Capture(128);
  EXPECT_EQ(shot.RgbAt(8, 8), 0xFF0000);
  EXPECT_EQ(shot.RgbAt(48, 31), 0x00FF00);
  EXPECT_EQ(shot.RgbAt(87, 16), 0xFF0000);
  for (const auto& [x, y] : {std::pair{7, 16}, {16, 32}, {88, 16}}) EXPECT_EQ(shot.RgbAt(x, y), 0);
}

TEST_F(RendererTest, AveragesFineDetailWhenShrunk) {
  // One column in four is white, so the mean is 255 / 4, about 0x40. Each drawn pixel spans eight
  // columns; sampling just one of them would give black or white.
  root_.Add<Image>(Upload(256, 256, [](int x, int) { return x % 4 == 0 ? 0xFFFFFFFF : 0x000000FF; }))->SetScale(0.125);
  EXPECT_THAT(Capture().RgbAt(9, 9), IsAbout(0x404040U));
}

TEST_F(RendererTest, BlursWithinTheRegionAndSurvivesALostContext) {
  Picture(32, 32, Quarters).SavePng(folder_ + "/atlas.png");
  renderer_.graphics().Prefetch("atlas.png");
  root_.Add<Image>(Plain(0x123456FF));
  root_.Add<Image>(Region(renderer_.graphics().LoadTexture("atlas.png"), {0, 0, 32, 16}))->SetBlur(8);

  const Screenshot before = Capture();
  // The region is the upper half of the picture. Blue from the row below it must not bleed into
  // its last row.
  EXPECT_THAT(before.RgbAt(1, 15), IsAbout(0xFF0000U));
  // Three pixels left of the border between red and green, some green must have spread over, but
  // less than half.
  EXPECT_THAT(before.RgbAt(13, 8) >> 8 & 0xFF, testing::AllOf(testing::Gt(40), testing::Lt(110)));
  EXPECT_EQ(before.RgbAt(5, 20), 0x123456);

  renderer_.LoseContext();
  // The textures have to be restored from what is kept outside the lost context, pixel for pixel.
  EXPECT_EQ(Capture().rgba, before.rgba);

  EXPECT_GT(renderer_.graphics().TextureBytes(), 2 * 32 * 32 * 4);
  // The images are the last holders of their textures, so removing them must bring the count down
  // to zero.
  root_.RemoveChildren();
  EXPECT_EQ(renderer_.graphics().TextureBytes(), 0);
  std::filesystem::remove_all(folder_);
}

TEST_F(RendererTest, ShowsADownloadedJpeg) {
  // The buffer is larger than the file and is passed on whole, so the decoder has to cope with
  // zeros after the end of the picture.
  std::string jpeg(4096, '\0');
  SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 25, 15, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(photo, nullptr, SDL_MapRGB(photo->format, 0xC0, 0x80, 0x40));
  IMG_SaveJPG_RW(photo, SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size())), 1, 95);
  SDL_FreeSurface(photo);

  EXPECT_EQ(root_.Add<Image>(Region(renderer_.graphics().DecodeTexture(jpeg)))->Size(), Vec2(25, 15));
  EXPECT_THAT(Capture().RgbAt(20, 10), IsAbout(0xC08040U));
}

TEST_F(RendererTest, RefusesBrokenHugeAndMissingPictures) {
  Graphics& graphics = renderer_.graphics();
  const std::string png = Picture(32, 32, Quarters).EncodePng();
  const std::string huge = Picture(Graphics::kMaxDownloadedSide + 1, 1, Quarters).EncodePng();
  // The length is given because the bytes include zeros, at which a plain literal would be cut
  // off.
  const std::string huge_jpeg("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\x00\xFF\x00", 11);
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 50), huge, huge_jpeg}) {
    EXPECT_EQ(graphics.DecodeTexture(bytes), nullptr);
  }

  // Prefetching a missing file does not throw. The error comes from LoadTexture and names the
  // file.
  graphics.Prefetch("absent.png");
  EXPECT_THAT([&] { graphics.LoadTexture("absent.png"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("absent.png")));
}

}  // namespace
}  // namespace torvane
