/*
 * Turns a list of drawing commands into a frame in the window. The list becomes one mesh, which is
 * drawn either straight into the window or first onto a canvas texture; in the second case the
 * same mesh is then refilled with a single quad that shows the canvas. So draw_in_window() draws
 * whatever the mesh holds by then, and the steps must keep their order.
 */
#include "platform/render/renderer.h"

#include <variant>

#include "platform/render/pictures.h"
#include "platform/render/projection.h"
#include "platform/render/shapes.h"
#include "platform/render/sphere.h"

namespace korvath {
namespace {

// A projection holds for the commands after it until the next one; each frame starts again from
// the screen layer.
struct MeshBuilder {
  void operator()(const command::Project& project) { projection = Projection(project.area); }
  void operator()(const command::DrawSprite& draw) { add_sprite(mesh, textures, projection, draw); }
  void operator()(const command::DrawText& draw) {
    add_text(mesh, textures, projection, draw, list.text_of(draw));
  }
  void operator()(const command::DrawRectangle& draw) { add_rectangle(mesh, projection, draw); }
  void operator()(const command::DrawCircle& draw) { add_circle(mesh, projection, draw); }
  void operator()(const command::DrawLine& draw) { add_line(mesh, projection, draw); }
  void operator()(const command::DrawSphere& draw) { add_sphere(mesh, textures, projection, draw); }

  const DrawList& list;
  Mesh& mesh;
  Textures& textures;
  Projection projection{kScreenLayer};
};

void clear_to_black() {
  glClearColor(0, 0, 0, 1);
  // The clear ignores the viewport, so it blackens the bars around the picture too.
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void Renderer::draw(const DrawList& list, Size window) {
  draw_calls_ = 0;
  textures_.prepare(list);
  build_mesh(list);
  // A window with room for just the canvas is drawn into directly.
  if (Letterbox::within(window).size != kCanvasSize) {
    draw_on_canvas();
    build_mesh_of_canvas();
  }
  draw_in_window(window);
}

void Renderer::build_mesh(const DrawList& list) {
  mesh_.clear();
  MeshBuilder builder{list, mesh_, textures_};
  for (const DrawCommand& command : list.commands()) std::visit(builder, command);
}

void Renderer::draw_on_canvas() {
  if (!canvas_.object) {
    canvas_.object = gl::make_texture(canvas_.size, gl::Depth::true_color);
    canvas_framebuffer_ = gl::make_framebuffer(canvas_.object);
  }
  // Bound anew each time, since draw_in_window() leaves framebuffer 0 bound.
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_framebuffer_.id());
  glViewport(0, 0, canvas_.size.width, canvas_.size.height);
  clear_to_black();
  draw_calls_ += pipeline_.draw(mesh_);
}

void Renderer::build_mesh_of_canvas() {
  const auto corner = [](Vec2 position) {
    // OpenGL stores the bottom row first.
    return Corner{position, ink(kWhite, 1), {position.x, kScreenLayer.height - position.y}};
  };
  const std::array corners = corners_of(kScreenLayer);
  mesh_.clear();
  mesh_.use_texture(canvas_);
  mesh_.add_quad({corner(corners[0]), corner(corners[1]), corner(corners[2]), corner(corners[3])});
}

void Renderer::draw_in_window(Size window) {
  const Letterbox box = Letterbox::within(window);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // OpenGL counts rows from the bottom. In a window of 1280 x 801 the box has 40 rows above it and
  // begins at 801 - 40 - 720 = 41.
  glViewport(box.left, window.height - box.top - box.size.height, box.size.width, box.size.height);
  clear_to_black();
  draw_calls_ += pipeline_.draw(mesh_);
}

}  // namespace korvath
