/*
 * Textures here carry no pixels, only a width and a height, and book the bytes they would take in
 * a counter shared with the FakeGraphics that made them. Loading and decoding read just a
 * picture's size and end in MakeTexture.
 */
#include "support/fake_graphics.h"

#include <utility>

#include "engine/texture.h"
#include "platform/gles/picture.h"

namespace torvane {
namespace {

class FakeTexture final : public Texture {
 public:
  // Shares ownership of the counter, so a texture that outlives its FakeGraphics can still
  // subtract its bytes.
  FakeTexture(int width, int height, std::shared_ptr<std::size_t> live_bytes)
      : Texture(width, height), live_bytes_(std::move(live_bytes)) {
    *live_bytes_ += Bytes();
  }
  ~FakeTexture() override { *live_bytes_ -= Bytes(); }

  // Fractions are cut off: a rectangle of 10.7 by 4 texels gives a 10 by 4 texture, which counts
  // for 160 bytes.
  std::shared_ptr<const Texture> Blurred(const Rect& texels, double) const override {
    return std::make_shared<FakeTexture>(static_cast<int>(texels.width), static_cast<int>(texels.height), live_bytes_);
  }

 private:
  std::size_t Bytes() const { return std::size_t{4} * width() * height(); }

  std::shared_ptr<std::size_t> live_bytes_;
};

}  // namespace

std::shared_ptr<const Texture> FakeGraphics::LoadTexture(const std::string& file) {
  const PictureSize size = LoadPictureSize(asset_folder_ + "/" + file);
  return MakeTexture(size.width, size.height);
}

std::shared_ptr<const Texture> FakeGraphics::DecodeTexture(std::string_view bytes) {
  const auto size = PeekPictureSize(bytes, kMaxDownloadedSide);
  return size ? MakeTexture(size->width, size->height) : nullptr;
}

std::shared_ptr<const Texture> FakeGraphics::MakeTexture(int width, int height) {
  return std::make_shared<FakeTexture>(width, height, texture_bytes_);
}

}  // namespace torvane
