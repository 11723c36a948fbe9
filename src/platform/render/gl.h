#pragma once

#include <initializer_list>
#include <utility>

#include <GLES2/gl2.h>

#include "platform/bitmap.h"

namespace korvath::gl {

// Owns one object of the current context, or none.
class Object {
 public:
  using Deleter = void (*)(GLuint);

  Object() = default;
  Object(GLuint id, Deleter deleter) : id_(id), deleter_(deleter) {}
  Object(Object&& other) noexcept { *this = std::move(other); }
  Object& operator=(Object&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~Object() {
    if (id_ != 0) deleter_(id_);
  }

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  GLuint id_ = 0;
  Deleter deleter_ = nullptr;
};

enum class Depth : GLenum { true_color = GL_UNSIGNED_BYTE, high_color = GL_UNSIGNED_SHORT_5_5_5_1 };

// These leave the new object bound. Those that can fail throw a DeviceError.
Object make_vertex_buffer();
Object make_texture(Size size, Depth depth);
Object make_framebuffer(const Object& texture);

// Writes into the bound texture, at its left edge.
void upload(const Bitmap& bitmap, int top, Depth depth);
int largest_texture_side();
// Waits until all that was asked for has been drawn.
void finish();

// Attributes get their locations in the order of their names. Throws a DeviceError with the driver's log.
Object make_program(const char* vertex_source, const char* fragment_source,
                    std::initializer_list<const char*> attributes);

}  // namespace korvath::gl
