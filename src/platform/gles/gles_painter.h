#pragma once

#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

#include "engine/draw_list.h"

namespace torvane {

// The shaders and buffers that draw quads in one context. It never deletes them by itself, because after a lost context
// their names belong to something else.
class GlesPainter {
 public:
  // Throws std::runtime_error when the context cannot build the shaders.
  GlesPainter();
  void Release();

  // Uploads a frame's quads and readies the picture shader for DrawQuads.
  void BeginQuads(std::span<const DrawList::Quad> quads, Vec2 stage_size);
  // With the bound texture.
  void DrawQuads(std::size_t first, std::size_t count) const;

  // Fills `target` with `part` of `source`, in texture coordinates, under a Gaussian blur of `radius` pixels of the
  // target, which may be at most kMaxBlurRadius. Leaves the framebuffer binding as it was.
  void Blur(GLuint source, const Rect& part, double radius, GLuint target, int width, int height) const;
  static constexpr double kMaxBlurRadius = 5;

 private:
  void GrowIndices(std::size_t quad_count);

  GLuint picture_program_;
  GLuint blur_program_;
  GLuint vertex_array_ = 0;
  GLuint vertex_buffer_ = 0;
  GLuint index_buffer_ = 0;
  std::size_t indexed_quads_ = 0;
};

// Throws std::runtime_error when the context cannot build it.
GLuint BuildProgram(const char* vertex_source, const char* fragment_source);

// A bound RGBA texture with clamped edges and undefined contents.
GLuint CreateGlTexture(int width, int height, int mip_levels);

}  // namespace torvane
