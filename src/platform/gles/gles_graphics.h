#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"

namespace torvane {

// Draws with OpenGL ES 3 into the bound framebuffer. Pictures can be prefetched before there is a context; from the
// first other call to destruction the same one must be current, but for RestoreContext.
class GlesGraphics final : public Graphics {
 public:
  explicit GlesGraphics(std::string asset_folder);
  ~GlesGraphics() override;

  std::shared_ptr<const Texture> LoadTexture(const std::string& file) override;
  void Prefetch(const std::string& file) override;
  std::shared_ptr<const Texture> DecodeTexture(std::string_view bytes) override;
  void Draw(const DrawList& list, const Viewport& viewport, int screen_height) override;
  std::size_t TextureBytes() const override;

  // Call this once a new context has replaced a lost one. Each texture is uploaded again when it is next drawn.
  void RestoreContext();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace torvane
