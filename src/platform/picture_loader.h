#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/lifetime.h"

namespace torvane {

class Graphics;
class Http;
class Texture;

// Turns a picture on the web into a texture.
class PictureLoader {
 public:
  using Handler = std::function<void(std::shared_ptr<const Texture>)>;

  PictureLoader(Http& http, Graphics& graphics) : http_(http), graphics_(graphics) {}

  // Calls `on_loaded` between frames, if its owner still lives. A picture that fails to load calls nothing.
  void Load(const std::string& url, Owner owner, Handler on_loaded);

 private:
  Http& http_;
  Graphics& graphics_;
};

}  // namespace torvane
