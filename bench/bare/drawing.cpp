/*
 * Does the bare rendering work that fuller renderers can be timed against: one function decodes a
 * picture and uploads it, and BareQuads draws a finished list of quads. Take flattens the list
 * into one vertex buffer and one call per batch, and Draw replays those calls with a single
 * shader. Draw shows what the last Take left, so Take comes first, and the split lets a caller
 * time the drawing alone.
 */
#include "bare/drawing.h"

#include <bit>
#include <cstddef>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/gles/gles_texture.h"

namespace torvane {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 color;
out vec2 uv;
out vec4 tint;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0), uv = corner.zw, tint = color; })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in highp vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * tint; })";

constexpr int kVerticesPerQuad = 6;

}  // namespace

void BareDecodeAndUpload(const std::string& path) {
  SDL_Surface* picture = IMG_Load(path.c_str());
  if (!picture) throw std::runtime_error("cannot load " + path);
  const GLuint texture = CreateGlTexture(picture->w, picture->h, 1);
  // The upload goes to whichever texture is bound, so it relies on CreateGlTexture leaving the new
  // one bound.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture->w, picture->h, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
  // Waits for the driver, which could otherwise put off the upload until a caller has stopped its
  // clock.
  glFinish();
  glDeleteTextures(1, &texture);
  SDL_FreeSurface(picture);
}

BareQuads::BareQuads() : program_(BuildProgram(kVertexShader, kFragmentShader)) {
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Vertex), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawList::Vertex),
                        std::bit_cast<const void*>(offsetof(DrawList::Vertex, rgba)));
}

void BareQuads::Take(const DrawList& list) {
  std::vector<DrawList::Vertex> vertices;
  for (const DrawList::Quad& quad : list.quads()) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      DrawList::Vertex& vertex = vertices.emplace_back(quad[corner]);
      // Stage to clip coordinates, with y turned over: on a stage 800 wide, x of 0, 400 and 800
      // becomes -1, 0 and 1, while y of 0 becomes 1, the top edge.
      vertex.x = static_cast<float>(2 * vertex.x / list.stage_size().x - 1);
      vertex.y = static_cast<float>(1 - 2 * vertex.y / list.stage_size().y);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawList::Vertex)), vertices.data(),
               GL_STATIC_DRAW);

  calls_.clear();
  for (const DrawList::Batch& batch : list.batches()) {
    // A batch of 5 quads that starts at quad 10 becomes 30 vertices from vertex 60. The cast
    // throws std::bad_cast for any other kind of texture.
    calls_.push_back({dynamic_cast<const GlesTexture&>(*batch.texture).Name(texture_maker_), batch.opaque,
                      static_cast<GLint>(batch.first_quad * kVerticesPerQuad),
                      static_cast<GLsizei>(batch.quad_count * kVerticesPerQuad)});
  }
}

void BareQuads::Draw() const {
  // glClear obeys the scissor box, so a test left on would keep part of the old picture.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program_);
  glBindVertexArray(vertex_array_);
  for (const Call& call : calls_) {
    call.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, call.texture);
    glDrawArrays(GL_TRIANGLES, call.first_vertex, call.vertex_count);
  }
  glFinish();
}

}  // namespace torvane
