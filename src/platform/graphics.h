#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace torvane {

class DrawList;
class Texture;

// A rectangle of the screen in pixels, from its top left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Makes textures and draws frames. Textures may outlive it, but can then only be released.
class Graphics {
 public:
  // A downloaded picture with a longer side is refused.
  static constexpr int kMaxDownloadedSide = 2048;

  virtual ~Graphics() = default;

  // Loads a picture of the asset folder, such as "common_atlas.png". Throws std::runtime_error, naming the file;
  // for one that is broken beyond its header, the Draw that first shows it does.
  virtual std::shared_ptr<const Texture> LoadTexture(const std::string& file) = 0;

  // Starts decoding a file on another thread, so that the LoadTexture that follows does not hold up a frame.
  virtual void Prefetch(const std::string& file) = 0;

  // Decodes a downloaded PNG or JPEG. Null when it is anything else, broken or too large.
  virtual std::shared_ptr<const Texture> DecodeTexture(std::string_view bytes) = 0;

  // Clears a screen `screen_height` pixels high and stretches the list's stage over the viewport.
  virtual void Draw(const DrawList& list, const Viewport& viewport, int screen_height) = 0;

  // The memory that the live textures take.
  virtual std::size_t TextureBytes() const = 0;
};

}  // namespace torvane
