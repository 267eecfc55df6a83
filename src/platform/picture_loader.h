#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/lifetime.h"

namespace torvane {

class Texture;

// Turns a picture on the web into a texture, without blocking a frame.
class PictureLoader {
 public:
  using Handler = std::function<void(std::shared_ptr<Texture>)>;

  virtual ~PictureLoader() = default;

  // Calls `on_loaded` between frames, if its owner still lives. A picture that fails to load calls nothing.
  virtual void Load(const std::string& url, Owner owner, Handler on_loaded) = 0;
};

}  // namespace torvane
