#pragma once

#include "engine/catalogue.h"
#include "engine/draw_list.h"
#include "platform/letterbox.h"
#include "platform/render/mesh.h"
#include "platform/render/pipeline.h"
#include "platform/render/textures.h"

namespace korvath {

// Draws frames into the current OpenGL context, which must outlast it.
//
// A frame is always drawn on a canvas of 1280 x 720, where the art has one texel to the pixel, and is scaled
// to the window as a whole. So no window size can open a seam between tiles or make a moving sprite shimmer.
class Renderer {
 public:
  explicit Renderer(const Catalogue& catalogue, const char* palette_shader = shaders::kPalette)
      : textures_(catalogue), pipeline_(palette_shader) {}

  void draw(const DrawList& list, Size window);

  // In the last frame.
  int draw_calls() const { return draw_calls_; }
  const Textures& textures() const { return textures_; }

 private:
  void build_mesh(const DrawList& list);
  void draw_on_canvas();
  void build_mesh_of_canvas();
  void draw_in_window(Size window);

  Textures textures_;
  Pipeline pipeline_;
  Mesh mesh_{textures_.white()};
  Texture canvas_{kCanvasSize};  // made when a window first needs scaling
  gl::Object canvas_framebuffer_;
  int draw_calls_ = 0;
};

}  // namespace korvath
