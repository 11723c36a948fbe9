/*
 * Sends a mesh to the graphics driver: its vertices in one upload, then one draw call for each
 * batch. Both programs give the attributes the same locations, so the vertex layout is described
 * once, in the constructor, and serves both. The code leans on OpenGL's current state: the vertex
 * buffer must stay bound, texture unit 0 must stay the active one between batches, and a uniform
 * goes to the program in use.
 */
#include "platform/render/pipeline.h"

#include <cstddef>

#include "platform/device_error.h"
#include "platform/letterbox.h"

namespace korvath {
namespace {

constexpr GLint kPaletteUnit = 1;

void set_uniform(GLint location, double x, double y) {
  glUniform2f(location, static_cast<float>(x), static_cast<float>(y));
}

gl::Object make_program(const char* fragment_shader) {
  gl::Object program = gl::make_program(shaders::kVertex, fragment_shader,
                                        {"position", "texture_position", "ink", "recolored"});
  glUseProgram(program.id());
  set_uniform(glGetUniformLocation(program.id(), "canvas_size"), kCanvasSize.width, kCanvasSize.height);
  return program;
}

gl::Object make_optional_program(const char* fragment_shader) {
  try {
    return make_program(fragment_shader);
  } catch (const DeviceError&) {
    // An empty object is what makes draw() fall back on the plain program.
    return {};
  }
}

// In the order in which make_program() names them.
void describe_vertices() {
  GLuint location = 0;
  const auto describe = [&](GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised: an ink of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location++, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  };
  describe(2, GL_FLOAT, offsetof(Vertex, position));
  describe(2, GL_FLOAT, offsetof(Vertex, texture_position));
  describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink));
  describe(1, GL_FLOAT, offsetof(Vertex, recolored));
}

}  // namespace

Pipeline::Pipeline(const char* palette_shader)
    : vertex_buffer_(gl::make_vertex_buffer()),
      plain_program_(make_program(shaders::kPlain)),
      palette_program_(make_optional_program(palette_shader)) {
  describe_vertices();
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Inks are already scaled by their opacity, so the source is added whole; an alpha of 0 keeps
  // all of the background, which makes the blend additive.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The palette program was made last and is still in use here, which the setting of its sampler
  // relies on.
  if (palette_program_) scr_palette_swap_initialization();
}

void Pipeline::scr_palette_swap_initialization() {
  const auto find = [&](const char* name) { return glGetUniformLocation(palette_program_.id(), name); };
  glUniform1i(find("palette_texture"), kPaletteUnit);
  uniforms_ = {find("picture_size"), find("texel_size"), find("palette_UVs"), find("palette_index")};
}

int Pipeline::draw(const Mesh& mesh) const {
  const std::vector<Vertex>& vertices = mesh.vertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  for (const Batch& batch : mesh.batches()) {
    if (batch.recoloring.texture && palette_program_) {
      use_palette_program(batch);
    } else {
      glUseProgram(plain_program_.id());
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture->object.id());
    glDrawArrays(GL_TRIANGLES, batch.first_vertex, batch.vertex_count);
  }
  return static_cast<int>(mesh.batches().size());
}

void Pipeline::use_palette_program(const Batch& batch) const {
  const auto& [texture, palette, row] = batch.recoloring;
  const Vec2 texel{1.0 / texture->size.width, 1.0 / texture->size.height};
  // Gives the centre of a texel. In a texture 200 wide, a palette from 10 to 14 gives 10.5 / 200
  // and 14.5 / 200; the shader stops half a texel before the latter, so it tries the four entries
  // from 10.5 to 13.5.
  const auto middle = [](double place, double size) { return static_cast<float>((place + 0.5) * size); };

  glUseProgram(palette_program_.id());
  set_uniform(uniforms_.picture_size, batch.texture->size.width, batch.texture->size.height);
  set_uniform(uniforms_.texel_size, texel.x, texel.y);
  glUniform4f(uniforms_.palette_uvs, middle(palette.x, texel.x), middle(palette.y, texel.y),
              middle(palette.right(), texel.x), middle(palette.bottom(), texel.y));
  glUniform1f(uniforms_.palette_index, static_cast<float>(row));
  glActiveTexture(GL_TEXTURE0 + kPaletteUnit);
  glBindTexture(GL_TEXTURE_2D, texture->object.id());
  // draw() binds the picture next, and that must go to unit 0.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace korvath
