/*
 * Makes textures on demand from a recipe, either uploading a decoded picture or blurring part of
 * another texture. Each texture remembers the context number it was made in, and Name compares it
 * with the ledger's to decide whether to make it again. The ledger's byte count rises when a
 * texture is made and falls when it is destroyed in the same context.
 */
#include "platform/gles/gles_texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace torvane {

std::shared_ptr<const GlesTexture> GlesTexture::FromPicture(std::shared_ptr<TextureLedger> ledger, PictureSize size,
                                                            std::function<Picture()> load) {
  const auto upload = [load = std::move(load)](GLuint, const GlesPainter&) {
    GLint level = 0;
    // Levels go up in order, and their sizes must match those that MipmapSizes gave for the
    // storage.
    for (const Mipmap& mipmap : load()) {
      glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, mipmap.size.width, mipmap.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      mipmap.pixels.get());
    }
  };
  return std::make_shared<GlesTexture>(std::move(ledger), MipmapSizes(size), upload);
}

GlesTexture::GlesTexture(std::shared_ptr<TextureLedger> ledger, std::vector<PictureSize> mipmaps, Recipe recipe)
    : Texture(mipmaps.front().width, mipmaps.front().height),
      ledger_(std::move(ledger)),
      mipmaps_(std::move(mipmaps)),
      recipe_(std::move(recipe)) {}

GlesTexture::~GlesTexture() {
  // A texture never drawn has context 0, which no ledger uses, so it deletes nothing. A name from
  // a lost context may by now belong to another texture.
  if (context_ != ledger_->context) return;
  glDeleteTextures(1, &name_);
  ledger_->live_bytes -= Bytes();
}

std::shared_ptr<const Texture> GlesTexture::Blurred(const Rect& texels, double radius) const {
  // A wide blur leaves no detail to keep, so it is made at a size where its radius is a few pixels.
  const double shrink = std::max(1.0, radius / GlesPainter::kMaxBlurRadius);
  // A radius of 20 gives a shrink of 4, so 400 by 200 texels become 100 by 50 under a radius of 5.
  const PictureSize size{static_cast<int>(std::ceil(texels.width / shrink)),
                         static_cast<int>(std::ceil(texels.height / shrink))};
  const Rect part{texels.x / width(), texels.y / height(), texels.width / width(), texels.height / height()};
  // The recipe holds the source, which therefore lives as long as its blurred copy and can be made
  // again before it.
  return std::make_shared<GlesTexture>(
      ledger_, std::vector{size}, [=, source = shared_from_this()](GLuint name, const GlesPainter& painter) {
        painter.Blur(source->Name(painter), part, radius / shrink, name, size.width, size.height);
      });
}

GLuint GlesTexture::Name(const GlesPainter& painter) const {
  if (context_ != ledger_->context) {
    // Creating the texture binds it, so the recipe has to follow.
    name_ = CreateGlTexture(width(), height(), static_cast<int>(mipmaps_.size()));
    context_ = ledger_->context;
    ledger_->live_bytes += Bytes();
    recipe_(name_, painter);
  }
  return name_;
}

std::size_t GlesTexture::Bytes() const {
  std::size_t bytes = 0;
  for (const PictureSize size : mipmaps_) bytes += size.Bytes();
  return bytes;
}

}  // namespace torvane
