/*
 * Collects a frame's triangles as one run of vertices, cut into batches where the texture or the
 * recolouring has to change. The list of batches is never empty between calls: clear() starts it
 * with one on the white texture, so there is a last batch for add_triangle() to extend.
 */
#include "platform/render/mesh.h"

#include <cmath>

namespace korvath {
namespace {

std::array<float, 2> narrow(double x, double y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Rgba ink(Color color, double alpha, Blend blend) {
  // White at 0.5 gives 127.5, rounded to 128, in all four channels, or an alpha of 0 when
  // additive. The opacity must stay within 0 to 1 for the result to fit a byte.
  const auto scaled = [&](int value) { return static_cast<std::uint8_t>(std::lround(value * alpha)); };
  return {scaled(color.red), scaled(color.green), scaled(color.blue),
          scaled(blend == Blend::normal ? 255 : 0)};
}

void Mesh::clear() {
  vertices_.clear();
  batches_.assign(1, {.texture = &white_});
  recolored_ = false;
}

void Mesh::use_texture(const Texture& texture, const Recoloring& recoloring) {
  recolored_ = recoloring.texture != nullptr;
  // Pictures in their own colours may ride along in a recolouring batch, as dust does among debris.
  const Batch& last = batches_.back();
  if (last.texture == &texture && (!recolored_ || last.recoloring == recoloring)) return;
  // An unused batch would cost an empty draw call.
  if (last.vertex_count == 0) batches_.pop_back();
  batches_.push_back({&texture, recoloring, static_cast<int>(vertices_.size())});
}

void Mesh::add_triangle(const Corner& a, const Corner& b, const Corner& c) {
  Batch& batch = batches_.back();
  const Size size = batch.texture->size;
  for (const Corner* corner : {&a, &b, &c}) {
    vertices_.push_back({narrow(corner->position.x, corner->position.y),
                         narrow(corner->texel.x / size.width, corner->texel.y / size.height), corner->ink,
                         recolored_ ? 1.0F : 0.0F});
  }
  batch.vertex_count += 3;
}

void Mesh::add_quad(const std::array<Corner, 4>& corners) {
  add_triangle(corners[0], corners[1], corners[2]);
  add_triangle(corners[0], corners[2], corners[3]);
}

}  // namespace korvath
