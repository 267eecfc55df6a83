#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/graphics.h"

namespace torvane {

// Graphics without a GPU: a texture is only the size that the picture's header states, and nothing is drawn.
class FakeGraphics final : public Graphics {
 public:
  explicit FakeGraphics(std::string asset_folder = {}) : asset_folder_(std::move(asset_folder)) {}

  std::shared_ptr<const Texture> LoadTexture(const std::string& file) override;
  void Prefetch(const std::string&) override {}
  std::shared_ptr<const Texture> DecodeTexture(std::string_view bytes) override;
  void Draw(const DrawList&, const Viewport&, int) override {}
  std::size_t TextureBytes() const override { return *texture_bytes_; }

  std::shared_ptr<const Texture> MakeTexture(int width, int height);

 private:
  std::string asset_folder_;
  std::shared_ptr<std::size_t> texture_bytes_ = std::make_shared<std::size_t>(0);
};

}  // namespace torvane
