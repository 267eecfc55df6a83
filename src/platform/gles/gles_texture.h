#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/texture.h"
#include "platform/gles/gles_painter.h"
#include "platform/gles/picture.h"

namespace torvane {

// What the textures of one renderer share. They hold it, so they may outlive the renderer.
struct TextureLedger {
  int context = 1;  // Counts up whenever a context goes, taking every texture name with it.
  std::size_t live_bytes = 0;
};

// A texture that keeps the recipe for its contents instead of a copy, and follows it again after a lost context.
class GlesTexture final : public Texture, public std::enable_shared_from_this<GlesTexture> {
 public:
  // Fills the named texture, which is bound.
  using Recipe = std::function<void(GLuint name, const GlesPainter& painter)>;

  // Uploads `picture` at once, with mipmaps. `reload` must give the same picture again.
  static std::shared_ptr<const GlesTexture> FromPicture(std::shared_ptr<TextureLedger> ledger, const Picture& picture,
                                                        std::function<Picture()> reload);

  GlesTexture(std::shared_ptr<TextureLedger> ledger, PictureSize size, int mip_levels, Recipe recipe);
  ~GlesTexture() override;

  std::shared_ptr<const Texture> Blurred(const Rect& texels, double radius) const override;

  // The name in the present context. Making it there first may change any GL state but the framebuffer binding.
  GLuint Name(const GlesPainter& painter) const;

 private:
  void Allocate() const;
  std::size_t Bytes() const;

  std::shared_ptr<TextureLedger> ledger_;
  int mip_levels_;
  Recipe recipe_;
  mutable GLuint name_ = 0;
  mutable int context_ = 0;
};

}  // namespace torvane
