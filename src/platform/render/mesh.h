#pragma once

#include <array>
#include <vector>

#include "engine/draw_list.h"
#include "platform/render/textures.h"

namespace korvath {

// A colour scaled by its opacity. An additive one hides nothing of what lies behind it, which is all that
// tells the two blend modes apart: they share one blend function, and so one draw call.
Rgba ink(Color color, double alpha, Blend blend = Blend::normal);

struct Corner {
  Vec2 position;  // in pixels of the canvas
  Rgba ink;
  Vec2 texel;  // a plain shape keeps to the white one
};

// The palette shader's input: a palette picture, and the row of it that replaces its top row.
struct Recoloring {
  const Texture* texture = nullptr;
  Rect palette;
  int row = 0;

  bool operator==(const Recoloring&) const = default;
};

struct Vertex {
  std::array<float, 2> position;
  std::array<float, 2> texture_position;
  Rgba ink;
  float recolored;  // 1 or 0
};

// One draw call.
struct Batch {
  const Texture* texture = nullptr;
  Recoloring recoloring;  // for those of its vertices that ask for it
  int first_vertex = 0;
  int vertex_count = 0;
};

// The triangles of a frame in the order of drawing, in as few batches as that order allows.
// It keeps its memory from frame to frame.
class Mesh {
 public:
  explicit Mesh(const Texture& white) : white_(white) { clear(); }

  void clear();

  // Each of these holds for the triangles that follow it.
  void use_plain_color() { recolored_ = false; }
  void use_texture(const Texture& texture, const Recoloring& recoloring = {});

  void add_triangle(const Corner& a, const Corner& b, const Corner& c);
  // The corners go round it.
  void add_quad(const std::array<Corner, 4>& corners);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  const Texture& white_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  bool recolored_ = false;
};

}  // namespace korvath
