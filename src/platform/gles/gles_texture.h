#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/texture.h"
#include "platform/gles/gles_painter.h"
#include "platform/gles/picture.h"

namespace torvane {

// What the textures of one renderer share. They hold it, so they may outlive the renderer.
struct TextureLedger {
  // A context takes every texture name with it.
  void LoseContext() { *this = {.context = context + 1}; }

  int context = 1;
  std::size_t live_bytes = 0;
};

// A texture that keeps the recipe for its contents instead of a copy. It follows the recipe when it is first drawn, and
// again after a lost context. Until then it takes no memory, so two screens' atlases never take theirs at once.
class GlesTexture final : public Texture, public std::enable_shared_from_this<GlesTexture> {
 public:
  // Fills the named texture, which is bound.
  using Recipe = std::function<void(GLuint name, const GlesPainter& painter)>;

  // `load` must give a picture of that size each time.
  static std::shared_ptr<const GlesTexture> FromPicture(std::shared_ptr<TextureLedger> ledger, PictureSize size,
                                                        std::function<Picture()> load);

  GlesTexture(std::shared_ptr<TextureLedger> ledger, std::vector<PictureSize> mipmaps, Recipe recipe);
  ~GlesTexture() override;

  std::shared_ptr<const Texture> Blurred(const Rect& texels, double radius) const override;

  // The name in the present context. Making it there first may change any GL state but the framebuffer binding.
  GLuint Name(const GlesPainter& painter) const;

 private:
  std::size_t Bytes() const;

  std::shared_ptr<TextureLedger> ledger_;
  std::vector<PictureSize> mipmaps_;
  Recipe recipe_;
  mutable GLuint name_ = 0;
  mutable int context_ = 0;
};

}  // namespace torvane
