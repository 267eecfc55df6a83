/*
 * Draws a stage with the real OpenGL ES renderer, without a display, and keeps the result as
 * pixels that can be compared or saved as PNG. A hidden SDL window supplies the context, while the
 * drawing goes to a framebuffer made for each capture and read back before it is deleted. GL calls
 * act on whatever context is current, so the context has to exist before the renderer and the
 * framebuffers, and outlive them.
 */
#include "support/screenshot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/draw_list.h"
#include "engine/stage.h"

namespace torvane {
namespace {

// The reason comes from SDL's last error, so call this right after the SDL call it judges.
void Require(bool succeeded, const std::string& action) {
  if (!succeeded) throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

// It stays up until the process ends: unloading the GL driver orphans its globals, which then show up as leaks.
void StartVideo() {
  // The override priority beats an SDL_VIDEODRIVER set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Without this SDL would catch SIGINT and SIGTERM and turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start the offscreen video driver");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  Require(SDL_GL_LoadLibrary(nullptr) == 0, "load OpenGL ES");
}

// GL gives the rows from the bottom, and an alpha that no screen would show.
Screenshot ReadFramebuffer(int width, int height) {
  // Rows of four-byte pixels always meet GL's default alignment of 4, so no padding comes between
  // them.
  const std::ptrdiff_t row_bytes = std::ptrdiff_t{4} * width;
  Screenshot shot{width, height, std::vector<std::uint8_t>(row_bytes * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
  std::uint8_t* const pixels = shot.rgba.data();
  // With 5 rows this swaps 0 with 4 and 1 with 3, and leaves row 2 alone.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels + top * row_bytes, pixels + (top + 1) * row_bytes, pixels + bottom * row_bytes);
  }
  for (std::size_t alpha = 3; alpha < shot.rgba.size(); alpha += 4) pixels[alpha] = 255;
  return shot;
}

}  // namespace

std::uint32_t Screenshot::RgbAt(int x, int y) const {
  // In a picture 4 wide, x 1 and y 2 give byte 4 * (2 * 4 + 1) = 36. Keep x below the width: a
  // larger one reads from the next row, and at() throws only past the end of the data.
  const std::size_t at = std::size_t{4} * (y * width + x);
  return rgba.at(at) << 16 | rgba.at(at + 1) << 8 | rgba.at(at + 2);
}

std::string Screenshot::EncodePng() const {
  // Room for a picture that does not compress at all.
  std::string png(rgba.size() * 2 + 1024, '\0');
  // SDL wants pixels it may write to and does not copy them, so this copy has to outlive the
  // surface.
  std::vector<std::uint8_t> pixels = rgba;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  // The 0 leaves the stream open, as its position is needed next. A memory stream cannot grow, so
  // a PNG too big for the buffer fails here.
  Require(surface && stream && IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0, "encode a PNG");
  // The position after writing is the length of the file; the rest of the buffer is cut off.
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

std::string Png(int width, int height) {
  return Screenshot{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)}.EncodePng();
}

void Screenshot::SavePng(const std::string& path) const {
  // Made absolute first, because a bare file name has an empty parent path, which cannot be
  // created.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush brings out write errors that would otherwise show up unseen when the file closes.
  if (!(file << EncodePng() << std::flush)) throw std::runtime_error("cannot write " + path);
}

OffscreenTarget::OffscreenTarget(int width, int height) {
  glGenRenderbuffers(1, &pixels_);
  glBindRenderbuffer(GL_RENDERBUFFER, pixels_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels_);
}

OffscreenTarget::~OffscreenTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &pixels_);
}

class OffscreenRenderer::Context {
 public:
  Context() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) StartVideo();
    // One pixel is enough, since the window serves to make a context and captures draw elsewhere.
    window_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Require(window_ != nullptr, "open an offscreen window");
    Replace();
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  ~Context() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
  }

  // SDL makes the new context current, so GL calls after this go to it. Objects of the old one are
  // gone.
  void Replace() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    Require(context_ != nullptr, "create an OpenGL ES 3 context");
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

// context_ is declared before graphics_, so the renderer is made with a current context and
// destroyed while it still exists.
OffscreenRenderer::OffscreenRenderer(std::string asset_folder)
    : context_(std::make_unique<Context>()), graphics_(std::make_unique<GlesGraphics>(std::move(asset_folder))) {}

// Defined here because Context is complete only in this file.
OffscreenRenderer::~OffscreenRenderer() = default;

Screenshot OffscreenRenderer::Capture(const Stage& stage, int width, int height) {
  const OffscreenTarget target(width, height);
  DrawList list;
  stage.Render(list);
  graphics_->Draw(list, {0, 0, width, height}, height);
  Screenshot shot = ReadFramebuffer(width, height);
  // Asked after the pixels are read, so it covers both drawing and reading.
  if (const GLenum error = glGetError()) throw std::runtime_error("OpenGL error " + std::to_string(error));
  return shot;
}

void OffscreenRenderer::LoseContext() {
  // The renderer can restore its objects only once the new context is current.
  context_->Replace();
  graphics_->RestoreContext();
}

}  // namespace torvane
