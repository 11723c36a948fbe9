#pragma once

#include "platform/render/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/shaders.h"

namespace korvath {

// The shaders and the vertex buffer that take a mesh to the bound framebuffer.
class Pipeline {
 public:
  // If the palette shader does not compile, pictures keep their own colours.
  explicit Pipeline(const char* palette_shader = shaders::kPalette);

  // Gives the number of draw calls that it took.
  int draw(const Mesh& mesh) const;

 private:
  struct PaletteUniforms {
    GLint picture_size = -1;
    GLint texel_size = -1;
    GLint palette_uvs = -1;
    GLint palette_index = -1;
  };

  void scr_palette_swap_initialization();
  void use_palette_program(const Batch& batch) const;

  gl::Object vertex_buffer_;
  gl::Object plain_program_;
  gl::Object palette_program_;
  PaletteUniforms uniforms_;
};

}  // namespace korvath
