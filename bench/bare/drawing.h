#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "platform/gles/gles_painter.h"

namespace torvane {

// The least that showing a picture file takes: decoded and uploaded as it is, without mipmaps.
void BareDecodeAndUpload(const std::string& path);

// The least that drawing a frame's quads takes: the plainest shader, and a buffer that is already uploaded. The context
// must be current and the viewport set, and the list must have been drawn once.
class BareQuads {
 public:
  BareQuads();

  void Take(const DrawList& list);
  void Draw() const;

 private:
  struct Call {
    GLuint texture;
    bool opaque;
    GLint first_vertex;
    GLsizei vertex_count;
  };

  GlesPainter texture_maker_;
  GLuint program_;
  GLuint vertex_array_ = 0;
  GLuint buffer_ = 0;
  std::vector<Call> calls_;
};

}  // namespace torvane
