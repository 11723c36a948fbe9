/*
 * Builds rectangles, circles and lines from triangles, with soft edges. A shape becomes a closed
 * ring of edge points in canvas pixels, each with the direction in which it moves as the shape
 * grows, and add_shape() draws contours of that ring at different growths. From half a pixel
 * inside the edge to half a pixel outside it the ink fades to nothing. A filled rectangle with
 * sharp corners skips all this, because it is rounded to whole pixels and covers them exactly.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <span>

namespace korvath {
namespace {

constexpr int kCircleSegments = 64;
constexpr int kCornerSegments = 8;
constexpr double kHalfPixel = 0.5;
constexpr Rgba kNoInk{};

// A point on the edge of a convex shape, in pixels, and how it moves when the shape grows by one pixel.
struct EdgePoint {
  Vec2 position;
  Vec2 outward;
};
using Edge = std::span<const EdgePoint>;

// The edge once it has grown by some pixels, and the colour there.
struct Contour {
  double growth = 0;
  Rgba ink;

  Corner at(const EdgePoint& point) const { return {point.position + point.outward * growth, ink}; }
};

void add_band(Mesh& mesh, Edge edge, const Contour& inner, const Contour& outer) {
  // Starting from the last point closes the ring. The edge must not be empty.
  const EdgePoint* last = &edge.back();
  for (const EdgePoint& next : edge) {
    mesh.add_quad({inner.at(*last), outer.at(*last), outer.at(next), inner.at(next)});
    last = &next;
  }
}

void add_fan(Mesh& mesh, Edge edge, const Corner& centre, const Contour& rim) {
  const EdgePoint* last = &edge.back();
  for (const EdgePoint& next : edge) {
    mesh.add_triangle(centre, rim.at(*last), rim.at(next));
    last = &next;
  }
}

void add_shape(Mesh& mesh, const Projection& projection, Edge edge, Vec2 centre, Color edge_color,
               const ShapeStyle& style) {
  // Where a straight edge runs between two rows of pixels, the centres inside lie at -0.5 and get
  // full ink, those outside at 0.5 and get none, so the edge stays crisp.
  const Contour rim{-kHalfPixel, ink(edge_color, style.alpha, style.blend)};
  mesh.use_plain_color();
  if (style.outline) {
    // An outline is one unit wide and lies inside the edge. At 3 pixels to the unit, ink rises
    // from growth -3.5 to -2.5, holds to -0.5 and is gone at 0.5.
    const double width = projection.pixels_per_unit();
    const Contour inner_rim{kHalfPixel - width, rim.ink};
    add_band(mesh, edge, {-kHalfPixel - width, kNoInk}, inner_rim);
    add_band(mesh, edge, inner_rim, rim);
  } else {
    add_fan(mesh, edge, {centre, ink(style.color, style.alpha, style.blend)}, rim);
  }
  add_band(mesh, edge, rim, {kHalfPixel, kNoInk});
}

Rect whole_pixels(const Projection& projection, const Rect& area) {
  const Vec2 a = nearest_pixel_corner(projection.to_pixels(area.corner()));
  // Rounding both corners, not the size, lets neighbours share an edge: one area that ends at 10.4
  // and another that starts there both go to 10.
  const Vec2 b = nearest_pixel_corner(projection.to_pixels({area.right(), area.bottom()}));
  return Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// `across` and `down` are of length 1.
std::array<EdgePoint, 4> sharp_edge(const std::array<Vec2, 4>& corners, Vec2 across, Vec2 down) {
  // A corner moves by one pixel along both axes, so that both sides meeting there move by one
  // pixel.
  return {{{corners[0], (across + down) * -1},
           {corners[1], across - down},
           {corners[2], across + down},
           {corners[3], down - across}}};
}

auto rounded_edge(const Rect& area, double radius) {
  const Rect pivots{area.x + radius, area.y + radius, area.width - 2 * radius, area.height - 2 * radius};
  std::array<EdgePoint, std::size_t{4} * (kCornerSegments + 1)> edge;
  std::size_t points = 0;
  double direction = 180;
  for (const Vec2 pivot : corners_of(pivots)) {
    for (int i = 0; i <= kCornerSegments; ++i) {
      // Each quarter takes 9 directions, the first from 180 to 90 degrees. The next one starts
      // with the direction where it ended, so the step from pivot to pivot is a straight side.
      const Vec2 outward = polar(1, direction - 90.0 * i / kCornerSegments);
      edge[points++] = {pivot + outward * radius, outward};
    }
    direction -= 90;
  }
  return edge;
}

}  // namespace

void add_rectangle(Mesh& mesh, const Projection& projection, const command::DrawRectangle& draw) {
  const ShapeStyle& style = draw.style;
  const Rect area = whole_pixels(projection, draw.area);
  if (area.width == 0 || area.height == 0) return;
  // Capped so that two roundings cannot overlap; below one pixel the corner counts as sharp.
  const double radius =
      std::min({draw.corner_radius * projection.pixels_per_unit(), area.width / 2, area.height / 2});
  const std::array corners = corners_of(area);

  if (radius >= 1) {
    add_shape(mesh, projection, rounded_edge(area, radius), area.centre(), style.color, style);
  } else if (style.outline) {
    add_shape(mesh, projection, sharp_edge(corners, {1, 0}, {0, 1}), area.centre(), style.color, style);
  } else {
    const Rgba fill = ink(style.color, style.alpha, style.blend);
    mesh.use_plain_color();
    mesh.add_quad({{{corners[0], fill}, {corners[1], fill}, {corners[2], fill}, {corners[3], fill}}});
  }
}

void add_circle(Mesh& mesh, const Projection& projection, const command::DrawCircle& draw) {
  if (draw.radius <= 0) return;
  const Vec2 centre = projection.to_pixels(draw.centre);
  const double radius = draw.radius * projection.pixels_per_unit();
  std::array<EdgePoint, kCircleSegments> edge;
  for (int i = 0; i < kCircleSegments; ++i) {
    const Vec2 outward = polar(1, 360.0 * i / kCircleSegments);
    edge[i] = {centre + outward * radius, outward};
  }
  add_shape(mesh, projection, edge, centre, draw.edge, draw.style);
}

void add_line(Mesh& mesh, const Projection& projection, const command::DrawLine& draw) {
  const Vec2 from = projection.to_pixels(draw.from);
  const Vec2 to = projection.to_pixels(draw.to);
  if (from == to || draw.width <= 0) return;
  const Vec2 along = polar(1, direction_of(to - from));
  const Vec2 aside{-along.y, along.x};
  // A line that would be 0.2 pixels wide is widened to 1.
  const Vec2 half_width = aside * (std::max(draw.width * projection.pixels_per_unit(), 1.0) / 2);

  std::array corners{from - half_width, to - half_width, to + half_width, from + half_width};
  // A level or upright line would otherwise be smeared over two rows of pixels.
  if (from.x == to.x || from.y == to.y)
    std::ranges::transform(corners, corners.begin(), nearest_pixel_corner);
  // The centre comes from opposite corners, since rounding may have moved them.
  add_shape(mesh, projection, sharp_edge(corners, along, aside), (corners[0] + corners[2]) * 0.5,
            draw.style.color, draw.style);
}

}  // namespace korvath
