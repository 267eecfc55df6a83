/*
 * Fetches a picture over HTTP and has the graphics decode it, dropping failures silently.
 */
#include "platform/picture_loader.h"

#include <utility>

#include "platform/graphics.h"
#include "platform/http.h"

namespace torvane {

void PictureLoader::Load(const std::string& url, Owner owner, Handler on_loaded) {
  // The request holds `this`, so the loader must outlive its pending answers.
  http_.Get(url, std::move(owner), [this, on_loaded = std::move(on_loaded)](const Http::Answer& answer) {
    if (!answer) return;
    if (auto texture = graphics_.DecodeTexture(*answer)) on_loaded(std::move(texture));
  });
}

}  // namespace torvane
