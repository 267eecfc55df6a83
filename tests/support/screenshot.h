#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gles/gles_graphics.h"

namespace torvane {

class Stage;

// A picture in memory: rows from the top, four bytes a pixel, RGBA with straight alpha.
struct Screenshot {
  // The pixel as 0xRRGGBB.
  std::uint32_t RgbAt(int x, int y) const;
  std::string EncodePng() const;
  // Makes the file's folder if need be. Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The file of a blank picture.
std::string Png(int width, int height);

// A framebuffer in the current context, bound from its making.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget();

 private:
  unsigned pixels_ = 0;
  unsigned framebuffer_ = 0;
};

// The real renderer on a context that needs no display; one at a time. Load a stage's textures through graphics():
//
//   OffscreenRenderer renderer(asset_folder);
//   ... build a stage, or the whole game, on renderer.graphics() ...
//   renderer.Capture(stage, 1176, 640).SavePng("title.png");
class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(std::string asset_folder = {});
  ~OffscreenRenderer();

  Graphics& graphics() { return *graphics_; }

  // Renders the whole stage at any size in pixels.
  Screenshot Capture(const Stage& stage, int width, int height);

  // Destroys the context and carries on with a new one, as a phone does.
  void LoseContext();

 private:
  class Context;
  std::unique_ptr<Context> context_;
  std::unique_ptr<GlesGraphics> graphics_;
};

}  // namespace torvane
