#include "platform/gles/gles_texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace torvane {
namespace {

// Down to an eighth. Coarser levels would mix the neighbours of an atlas.
constexpr int kMaxMipLevels = 4;

void Upload(const Picture& picture) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.size.width, picture.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

std::shared_ptr<const GlesTexture> GlesTexture::FromPicture(std::shared_ptr<TextureLedger> ledger,
                                                            const Picture& picture, std::function<Picture()> reload) {
  const auto longer_side = static_cast<unsigned>(std::max(picture.size.width, picture.size.height));
  const int mip_levels = std::min<int>(kMaxMipLevels, std::bit_width(longer_side));
  auto texture =
      std::make_shared<GlesTexture>(std::move(ledger), picture.size, mip_levels,
                                    [reload = std::move(reload)](GLuint, const GlesPainter&) { Upload(reload()); });
  texture->Allocate();
  Upload(picture);
  return texture;
}

GlesTexture::GlesTexture(std::shared_ptr<TextureLedger> ledger, PictureSize size, int mip_levels, Recipe recipe)
    : Texture(size.width, size.height),
      ledger_(std::move(ledger)),
      mip_levels_(mip_levels),
      recipe_(std::move(recipe)) {
  ledger_->live_bytes += Bytes();
}

GlesTexture::~GlesTexture() {
  ledger_->live_bytes -= Bytes();
  if (context_ == ledger_->context) glDeleteTextures(1, &name_);
}

std::shared_ptr<const Texture> GlesTexture::Blurred(const Rect& texels, double radius) const {
  // A wide blur leaves no detail to keep, so it is made at a size where its radius is a few pixels.
  const double shrink = std::max(1.0, radius / GlesPainter::kMaxBlurRadius);
  const PictureSize size{static_cast<int>(std::ceil(texels.width / shrink)),
                         static_cast<int>(std::ceil(texels.height / shrink))};
  const Rect part{texels.x / width(), texels.y / height(), texels.width / width(), texels.height / height()};
  return std::make_shared<GlesTexture>(
      ledger_, size, 1, [=, source = shared_from_this()](GLuint name, const GlesPainter& painter) {
        painter.Blur(source->Name(painter), part, radius / shrink, name, size.width, size.height);
      });
}

GLuint GlesTexture::Name(const GlesPainter& painter) const {
  if (context_ != ledger_->context) {
    Allocate();
    recipe_(name_, painter);
  }
  return name_;
}

void GlesTexture::Allocate() const {
  name_ = CreateGlTexture(width(), height(), mip_levels_);
  context_ = ledger_->context;
}

std::size_t GlesTexture::Bytes() const {
  std::size_t bytes = 0;
  for (int level = 0; level < mip_levels_; ++level) {
    bytes += std::size_t{4} * std::max(1, width() >> level) * std::max(1, height() >> level);
  }
  return bytes;
}

}  // namespace torvane
