/*
 * Turns picture files and downloaded bytes into textures and draws lists of quads with them. Files
 * are decoded on other threads, and a texture collects its pixels only when it is first drawn, on
 * the thread that owns the context. The painter is made just as late, so constructing and
 * prefetching need no context. A ledger shared with the textures numbers the contexts, which is
 * how they learn that their names are gone.
 */
#include "platform/gles/gles_graphics.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <map>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/draw_list.h"
#include "platform/gles/gles_painter.h"
#include "platform/gles/gles_texture.h"
#include "platform/gles/picture.h"

namespace torvane {
namespace {

// A decoded atlas takes tens of megabytes, so those that nobody came for must not pile up.
constexpr std::size_t kMaxPrefetched = 2;

// SDL keeps an error text for each thread, and frees it by itself only for threads that it started.
Picture LoadPictureOnThisThread(const std::string& path) {
  // The destructor runs after the picture is made, and also when loading throws.
  struct Cleanup {
    ~Cleanup() { SDL_TLSCleanup(); }
  } const cleanup;
  return LoadPicture(path);
}

// A future from std::async waits in its destructor, so dropping one unread blocks until its
// decoding has ended.
std::future<Picture> StartDecoding(const std::string& path) {
  return std::async(std::launch::async, LoadPictureOnThisThread, path);
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

// GL counts rows from the bottom of the screen.
void Scissor(const Rect& clip, Vec2 stage_size, const Viewport& viewport, int screen_height) {
  const auto column = [&](double x) {
    return viewport.x + static_cast<int>(std::lround(x / stage_size.x * viewport.width));
  };
  const auto row = [&](double y) {
    return viewport.y + static_cast<int>(std::lround(y / stage_size.y * viewport.height));
  };
  // Edges are rounded, not widths, so neighbouring clips meet exactly. On a stage 200 wide shown
  // 300 pixels wide, clips 25 to 50 and 50 to 75 become columns 38 to 75 and 75 to 113; rounding
  // the widths would make the first one overlap the second.
  glScissor(column(clip.x), screen_height - row(clip.Bottom()), column(clip.Right()) - column(clip.x),
            row(clip.Bottom()) - row(clip.y));
}

}  // namespace

struct GlesGraphics::State {
  struct Prefetched {
    std::string path;
    std::future<Picture> picture;
  };

  std::string PathOf(const std::string& file) const { return asset_folder + "/" + file; }

  auto FindPrefetched(const std::string& path) { return std::ranges::find(prefetched, path, &Prefetched::path); }

  // Hands over a decoding under way, or starts one. The future is moved out before its entry is
  // erased, so the erasing waits for nothing.
  std::future<Picture> TakeDecoding(const std::string& path) {
    const auto found = FindPrefetched(path);
    if (found == prefetched.end()) return StartDecoding(path);
    std::future<Picture> picture = std::move(found->picture);
    prefetched.erase(found);
    return picture;
  }

  GlesPainter& Painter() { return painter ? *painter : painter.emplace(); }

  GLuint NameOf(const DrawList::Batch& batch) {
    // The cast to a reference throws std::bad_cast for a texture of another kind.
    return dynamic_cast<const GlesTexture&>(*batch.texture).Name(Painter());
  }

  std::string asset_folder;
  std::optional<GlesPainter> painter;
  std::shared_ptr<TextureLedger> ledger = std::make_shared<TextureLedger>();
  std::deque<Prefetched> prefetched;
  // A screen that is rebuilt while the old one still holds its atlas gets the same texture.
  std::map<std::string, std::weak_ptr<const Texture>> loaded;
};

GlesGraphics::GlesGraphics(std::string asset_folder) : state_(std::make_unique<State>()) {
  state_->asset_folder = std::move(asset_folder);
  // The decoders set themselves up on first use, which is not safe on two threads at once.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

GlesGraphics::~GlesGraphics() {
  // The painter does not delete its names by itself, so this needs the context still current.
  // Raising the context number then keeps textures that outlive the graphics from calling GL.
  if (state_->painter) state_->painter->Release();
  state_->ledger->LoseContext();
}

std::shared_ptr<const Texture> GlesGraphics::LoadTexture(const std::string& file) {
  std::shared_ptr<const Texture> texture = state_->loaded[file].lock();
  if (!texture) {
    const std::string path = state_->PathOf(file);
    // std::function needs a callable that can be copied and a future cannot be, hence the shared
    // pointer. The first draw takes the result and leaves the future invalid, so a draw after a
    // lost context decodes the file again.
    const auto decoding = std::make_shared<std::future<Picture>>(state_->TakeDecoding(path));
    texture = GlesTexture::FromPicture(state_->ledger, LoadPictureSize(path), [path, decoding] {
      return decoding->valid() ? decoding->get() : LoadPicture(path);
    });
    state_->loaded[file] = texture;
  }
  return texture;
}

void GlesGraphics::Prefetch(const std::string& file) {
  const std::string path = state_->PathOf(file);
  if (!state_->loaded[file].expired() || state_->FindPrefetched(path) != state_->prefetched.end()) return;
  // With two waiting, a third drops the older one, which means waiting for it if it is still
  // decoding.
  if (state_->prefetched.size() == kMaxPrefetched) state_->prefetched.pop_front();
  state_->prefetched.push_back({path, StartDecoding(path)});
}

std::shared_ptr<const Texture> GlesGraphics::DecodeTexture(std::string_view bytes) {
  // Decoded at once, because the caller learns of bad bytes through the null result and the
  // texture needs its size.
  std::optional<Picture> picture = DecodePicture(bytes, kMaxDownloadedSide);
  if (!picture) return nullptr;
  const PictureSize size = picture->front().size;
  const auto decoded = std::make_shared<Picture>(*std::move(picture));
  // The first upload takes the pixels and leaves an empty picture behind, which frees them
  // afterwards. The compressed bytes are copied and kept to decode again after a lost context.
  return GlesTexture::FromPicture(state_->ledger, size, [decoded, bytes = std::string(bytes)] {
    return decoded->empty() ? DecodePicture(bytes, kMaxDownloadedSide).value() : std::exchange(*decoded, {});
  });
}

void GlesGraphics::Draw(const DrawList& list, const Viewport& viewport, int screen_height) {
  // New and restored textures are made first, since that disturbs the state set below.
  for (const DrawList::Batch& batch : list.batches()) state_->NameOf(batch);

  // Clearing obeys the scissor, and a clip left from the last frame would spare the rest of the
  // screen.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The viewport is given from the top: on a screen 700 high, one at 40 that is 640 high starts 20
  // rows above the bottom.
  glViewport(viewport.x, screen_height - viewport.y - viewport.height, viewport.width, viewport.height);
  // Suits colours already multiplied by their alpha, since the source is added unscaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  state_->Painter().BeginQuads(list.quads(), list.stage_size());
  for (const DrawList::Batch& batch : list.batches()) {
    SetEnabled(GL_BLEND, !batch.opaque);
    SetEnabled(GL_SCISSOR_TEST, batch.clip_rect.has_value());
    if (batch.clip_rect) Scissor(*batch.clip_rect, list.stage_size(), viewport, screen_height);
    glBindTexture(GL_TEXTURE_2D, state_->NameOf(batch));
    state_->Painter().DrawQuads(batch.first_quad, batch.quad_count);
  }
}

std::size_t GlesGraphics::TextureBytes() const { return state_->ledger->live_bytes; }

void GlesGraphics::RestoreContext() {
  state_->ledger->LoseContext();
  // Dropped without Release, because the old names mean nothing in the new context. The next draw
  // builds another painter.
  state_->painter.reset();
}

}  // namespace torvane
