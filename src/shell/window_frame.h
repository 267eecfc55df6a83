#pragma once

#include <array>

#include "engine/container.h"
#include "engine/image.h"

namespace torvane {

// The nine-piece frame of windows and panels, each piece named after its picture. Only the body takes touches.
class WindowFrame : public Container {
 public:
  WindowFrame();

  // Lays the pieces along the inside of `area`, with the edges and corners at `scale`.
  void Fit(const Rect& area, double scale = 1);

  // Stretches the body over another area than the one that Fit gave it.
  void FitBody(const Rect& area);

 private:
  Ref<Image> AddPiece(const char* picture, Vec2 anchor);

  Ref<Image> body_;
  Ref<Image> left_, right_, top_, bottom_;
  std::array<Ref<Image>, 4> corners_;
};

}  // namespace torvane
