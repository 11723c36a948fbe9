#include "platform/render/sphere.h"

#include <array>
#include <cmath>

namespace korvath {
namespace {

// Facets this small need no perspective correction of their texture.
constexpr int kSlices = 64;
constexpr int kRings = kSlices / 2;

// z grows away from the eye.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Turns two of a point's coordinates about the third axis.
void turn(double& a, double& b, double degrees) {
  const Vec2 turned = polar(a, degrees) + polar(b, degrees - 90);
  a = turned.x;
  b = turned.y;
}

// Both places run from 0 to 1. Before the sphere is turned, its poles lie on the z axis.
Vec3 surface_point(const command::DrawSphere& sphere, double round, double pole_to_pole) {
  const double latitude = pole_to_pole * std::numbers::pi;
  const Vec2 on_ring = polar(sphere.radius * std::sin(latitude), 360 * round);
  Vec3 point{on_ring.x, on_ring.y, sphere.radius * std::cos(latitude)};
  turn(point.y, point.z, sphere.x_rotation);
  turn(point.z, point.x, sphere.y_rotation);
  return {point.x + sphere.centre.x, point.y + sphere.centre.y, point.z};
}

Vec2 in_perspective(const Vec3& point, const Rect& area) {
  const double eye_distance = std::abs(area.width);
  return area.centre() + (Vec2{point.x, point.y} - area.centre()) * (eye_distance / (eye_distance + point.z));
}

// A facet's corners go round it one way from the front, and the other way from behind.
bool faces_the_eye(const std::array<Corner, 4>& facet, const Rect& area) {
  const Vec2 a = facet[2].position - facet[0].position;
  const Vec2 b = facet[3].position - facet[1].position;
  const bool mirrored = area.width * area.height < 0;
  return (a.x * b.y < a.y * b.x) != mirrored;
}

}  // namespace

void add_sphere(Mesh& mesh, Textures& textures, const Projection& projection,
                const command::DrawSphere& draw) {
  if (draw.texture->frames.empty()) return;
  const Picture skin = textures.picture(draw.texture->frames.front());
  const auto ring_at = [&](int ring) {
    std::array<Corner, kSlices + 1> corners;
    for (int slice = 0; slice <= kSlices; ++slice) {
      const Vec2 place{1.0 * slice / kSlices, 1.0 * ring / kRings};
      const Vec2 seen = in_perspective(surface_point(draw, place.x, place.y), projection.area());
      corners[slice] = {projection.to_pixels(seen), ink(draw.tint, 1),
                        skin.area.corner() + Vec2{skin.area.width * place.x, skin.area.height * place.y}};
    }
    return corners;
  };

  mesh.use_texture(*skin.texture);
  std::array upper = ring_at(0);
  for (int ring = 1; ring <= kRings; ++ring) {
    const std::array lower = ring_at(ring);
    for (int slice = 0; slice < kSlices; ++slice) {
      const std::array facet{upper[slice], upper[slice + 1], lower[slice + 1], lower[slice]};
      if (faces_the_eye(facet, projection.area())) mesh.add_quad(facet);
    }
    upper = lower;
  }
}

}  // namespace korvath
