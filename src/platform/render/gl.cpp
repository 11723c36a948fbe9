/*
 * Wraps the OpenGL ES calls that make, fill and check shaders, programs, buffers, textures and
 * framebuffers. Each maker hands its new name to an Object at once, so a failure thrown later in
 * the same function still deletes it. The makers of buffers, textures and framebuffers leave them
 * bound, and upload() works on whatever texture is bound, so callers depend on the order of their
 * calls.
 */
#include "platform/render/gl.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "platform/device_error.h"
#include "platform/render/high_color.h"

namespace korvath::gl {
namespace {

// Shaders and programs tell of their failures in the same way, through different functions.
void require_built(const Object& object, GLenum status, PFNGLGETSHADERIVPROC get,
                   PFNGLGETSHADERINFOLOGPROC get_log) {
  GLint built = GL_FALSE;
  get(object.id(), status, &built);
  if (built == GL_TRUE) return;
  // Zeroed, so a driver that writes no log leaves an empty text. A longer log is cut to 255
  // characters and its end mark, and only its first line goes into the message.
  std::array<char, 256> buffer{};
  get_log(object.id(), buffer.size(), nullptr, buffer.data());
  const std::string_view log = buffer.data();
  throw DeviceError(fmt::format("the graphics driver refuses a shader: {}", log.substr(0, log.find('\n'))));
}

Object compile(GLenum stage, const char* source) {
  Object shader(glCreateShader(stage), glDeleteShader);
  glShaderSource(shader.id(), 1, &source, nullptr);
  glCompileShader(shader.id());
  require_built(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  return shader;
}

GLuint generate(PFNGLGENBUFFERSPROC generator) {
  GLuint id = 0;
  generator(1, &id);
  return id;
}

}  // namespace

Object make_vertex_buffer() {
  Object buffer(generate(glGenBuffers), [](GLuint id) { glDeleteBuffers(1, &id); });
  glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
  return buffer;
}

Object make_texture(Size size, Depth depth) {
  Object texture(generate(glGenTextures), [](GLuint id) { glDeleteTextures(1, &id); });
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Core OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges
  // and without mipmaps; otherwise it reads as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, static_cast<GLenum>(depth),
               nullptr);
  if (glGetError() != GL_NO_ERROR) {
    throw DeviceError(
        fmt::format("the graphics driver refuses a texture of {} x {}", size.width, size.height));
  }
  return texture;
}

Object make_framebuffer(const Object& texture) {
  Object framebuffer(generate(glGenFramebuffers), [](GLuint id) { glDeleteFramebuffers(1, &id); });
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw DeviceError("the graphics driver cannot draw into a texture");
  }
  return framebuffer;
}

void upload(const Bitmap& bitmap, int top, Depth depth) {
  const auto send = [&](const auto& texels) {
    // Rows lie packed in memory. With the default alignment of 4, a row of three 16-bit texels, 6
    // bytes, would be read as if padded to 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(texels.front()));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.size.width, bitmap.size.height, GL_RGBA,
                    static_cast<GLenum>(depth), texels.data());
  };
  if (depth == Depth::high_color) {
    send(to_high_color(bitmap));
  } else {
    send(bitmap.pixels);
  }
}

void finish() {
  glFinish();
}

int largest_texture_side() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

Object make_program(const char* vertex_source, const char* fragment_source,
                    std::initializer_list<const char*> attributes) {
  Object program(glCreateProgram(), glDeleteProgram);
  // An attached shader lives on until its program is deleted.
  glAttachShader(program.id(), compile(GL_VERTEX_SHADER, vertex_source).id());
  glAttachShader(program.id(), compile(GL_FRAGMENT_SHADER, fragment_source).id());
  GLuint location = 0;
  // Locations count up from 0 and take effect only at the link, so they must be set before it.
  for (const char* name : attributes) glBindAttribLocation(program.id(), location++, name);
  glLinkProgram(program.id());
  require_built(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  return program;
}

}  // namespace korvath::gl
