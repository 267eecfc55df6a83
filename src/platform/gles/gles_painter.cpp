/*
 * Holds the GL programs and buffers for two jobs: drawing a frame's quads and blurring part of a
 * texture into another. For a frame, BeginQuads uploads the vertices and sets the state that later
 * DrawQuads calls rely on. Blur changes the program, the vertex array and the viewport, so it must
 * not come between them. The index buffer follows one fixed pattern and is rebuilt only when a
 * frame has more quads than any before it.
 */
#include "platform/gles/gles_painter.h"

#include <array>
#include <bit>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace torvane {
namespace {

// Maps stage units to clip space and flips y, as the stage counts downwards. On a stage of 200 by
// 100, the point (50, 25) lands at (-0.5, 0.5).
constexpr const char* kPictureVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform vec2 stage_size;
out vec2 uv;
out vec4 tint;
void main() {
  uv = coordinate;
  tint = color;
  gl_Position = vec4((position / stage_size * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// Plain trilinear sampling. A bias towards the finer mipmap sharpens small text a little, but it makes a software
// renderer work out the level for every pixel, which costs a quarter of a level frame.
constexpr const char* kPictureFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in highp vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * tint; })";

// One triangle that covers the target.
constexpr const char* kBlurVertexShader = R"(#version 300 es
out vec2 place;
void main() {
  place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

// Blurs along one axis. Samples stay a pixel inside the part, so that an atlas's other pictures do not seep in.
constexpr const char* kBlurFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec4 part;
uniform vec2 target_pixel;
uniform vec2 axis;
uniform float sigma;
in vec2 place;
out vec4 pixel;
void main() {
  vec2 footprint = target_pixel * part.zw;
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (float i = -7.0; i <= 7.0; ++i) {
    vec2 at = clamp(place + axis * target_pixel * i, target_pixel, 1.0 - target_pixel);
    float weight = exp(-i * i / (2.0 * sigma * sigma));
    sum += textureGrad(picture, part.xy + at * part.zw, vec2(footprint.x, 0.0), vec2(0.0, footprint.y)) * weight;
    total += weight;
  }
  pixel = sum / total;
})";

// With a buffer bound, GL reads these pointer arguments as byte offsets into it.
const void* BufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0. The
// call also ties the attribute to the array buffer bound at that moment.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), BufferOffset(offset));
}

// Sets the uniform of the program in use, so `program` must be the current one.
void SetUniform(GLuint program, const char* name, Vec2 value) {
  glUniform2f(glGetUniformLocation(program, name), static_cast<float>(value.x), static_cast<float>(value.y));
}

void SetUniform(GLuint program, const char* name, const Rect& value) {
  glUniform4f(glGetUniformLocation(program, name), static_cast<float>(value.x), static_cast<float>(value.y),
              static_cast<float>(value.width), static_cast<float>(value.height));
}

// Two triangles.
constexpr std::array<GLuint, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

}  // namespace

GlesPainter::GlesPainter()
    : picture_program_(BuildProgram(kPictureVertexShader, kPictureFragmentShader)),
      blur_program_(BuildProgram(kBlurVertexShader, kBlurFragmentShader)) {
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);

  // The vertex array must be bound first: it records the index buffer binding and the attributes
  // that follow, and binding it again later brings them all back.
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, x));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, u));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, rgba));
}

// Needs the context that made the names. They are not reset, so the painter is finished after
// this.
void GlesPainter::Release() {
  glDeleteBuffers(1, &index_buffer_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteProgram(blur_program_);
  glDeleteProgram(picture_program_);
}

void GlesPainter::BeginQuads(std::span<const DrawList::Quad> quads, Vec2 stage_size) {
  glBindVertexArray(vertex_array_);
  // The vertex array does not remember this binding, and without it the upload would go to
  // whatever buffer was bound last.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
  // Rounding up to a power of two keeps rebuilds rare: 100 quads make room for 128, and nothing
  // happens again until a frame has 129.
  if (quads.size() > indexed_quads_) GrowIndices(std::bit_ceil(quads.size()));

  glUseProgram(picture_program_);
  SetUniform(picture_program_, "stage_size", stage_size);
}

// Both arguments count quads. With `first` 3 and `count` 2 it draws 12 indices from byte 72, at
// six indices of four bytes for each quad.
void GlesPainter::DrawQuads(std::size_t first, std::size_t count) const {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kQuadCorners.size()), GL_UNSIGNED_INT,
                 BufferOffset(first * sizeof kQuadCorners));
}

// Relies on vertex_array_ being bound, since that decides which index buffer is filled. Quad 2
// owns vertices 8 to 11 and gets the indices 8, 9, 10, 8, 10, 11.
void GlesPainter::GrowIndices(std::size_t quad_count) {
  std::vector<GLuint> indices;
  indices.reserve(quad_count * kQuadCorners.size());
  for (GLuint quad = 0; quad < quad_count; ++quad) {
    for (const GLuint corner : kQuadCorners) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad_count * sizeof kQuadCorners), indices.data(),
               GL_STATIC_DRAW);
  indexed_quads_ = quad_count;
}

// Blurs across and then down, which takes two passes of 15 samples a pixel instead of one of 225.
// The first pass also scales the part to the target's size, and the second works on that result.
void GlesPainter::Blur(GLuint source, const Rect& part, double radius, GLuint target, int width, int height) const {
  GLint screen = 0;
  // The screen's framebuffer is not number 0 on every platform, so the binding is asked for and
  // put back at the end.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  // The triangle comes from gl_VertexID alone, so no attributes are wanted here.
  glBindVertexArray(0);

  glUseProgram(blur_program_);
  SetUniform(blur_program_, "target_pixel", Vec2{1.0 / width, 1.0 / height});
  // At the largest radius, 5, sigma is 2.5, and the shader's seven samples to each side reach 2.8
  // sigma, where little weight is left.
  glUniform1f(glGetUniformLocation(blur_program_, "sigma"), static_cast<float>(radius / 2));
  const auto pass = [this](GLuint from, const Rect& from_part, Vec2 axis, GLuint to) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to, 0);
    glBindTexture(GL_TEXTURE_2D, from);
    SetUniform(blur_program_, "part", from_part);
    SetUniform(blur_program_, "axis", axis);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  };
  // A texture cannot be read while it is being drawn to, so the first pass needs a place of its
  // own.
  const GLuint halfway = CreateGlTexture(width, height, 1);
  pass(source, part, {1, 0}, halfway);
  pass(halfway, DrawList::kWholeRegion, {0, 1}, target);

  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &halfway);
}

GLuint BuildProgram(const char* vertex_source, const char* fragment_source) {
  const GLuint program = glCreateProgram();
  for (const auto& [type, source] :
       {std::pair{GL_VERTEX_SHADER, vertex_source}, {GL_FRAGMENT_SHADER, fragment_source}}) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when the program is deleted.
    glDeleteShader(shader);
  }
  glLinkProgram(program);

  // A shader that did not compile makes the linking fail, so this one check covers both.
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 256> log{};
    // GL cuts a longer message to fit and ends it with a zero.
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("OpenGL ES 3 cannot build the shaders: ") + log.data());
  }
  return program;
}

// Leaves the texture bound, which uploading recipes count on. The storage is fixed in size and
// number of levels, so contents go in through glTexSubImage2D or by drawing.
GLuint CreateGlTexture(int width, int height, int mip_levels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, mip_levels, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mip_levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

}  // namespace torvane
