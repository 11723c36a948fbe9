/*
 * Wraps Cairo drawing in calls that take Paths and Inks. trace and add_line append to the
 * context's current path, and fill, clip and the strokes use it up, so whatever was traced before
 * joins the next shape. Functions that change the canvas's transformation or operator hold a
 * Saved, which puts the old state back. shade and layer first make a whole image and then lay it
 * down through cover.
 */
#include "paint/brush.h"

#include "paint/blur.h"

namespace bake {
namespace {

void add_line(Canvas& canvas, const Path& line) {
  // Without a new sub-path, Cairo would draw a line from the previous shape to this one's first
  // point.
  cairo_new_sub_path(canvas.cairo());
  for (const Point point : line) cairo_line_to(canvas.cairo(), point.x, point.y);
}

void stroke_current(cairo_t* cairo, double width, const Ink& ink) {
  cairo_set_source(cairo, ink.pattern());
  cairo_set_line_width(cairo, width);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo);
}

// Lays down an image of the canvas's own size, whatever the transformation.
void cover(Canvas& canvas, const Image& image, double opacity) {
  const Saved saved(canvas);
  // Clears the scaling so that image and canvas match texel for texel; the clip still applies.
  cairo_identity_matrix(canvas.cairo());
  draw_image(canvas, image, {}, 1, opacity);
}

}  // namespace

Ink::Ink(Color color) : Ink(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

Ink::Ink(cairo_pattern_t* pattern, const std::vector<Stop>& stops)
    : pattern_(pattern, cairo_pattern_destroy) {
  for (const auto& [at, color] : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
  }
}

Ink Ink::linear(Point from, Point to, const std::vector<Stop>& stops) {
  return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Ink Ink::vertical(double top, double bottom, Color upper, Color lower) {
  // Beyond both ends the nearest colour carries on, Cairo's default for gradients.
  return linear({0, top}, {0, bottom}, {{0, upper}, {1, lower}});
}

Ink Ink::radial(Point centre, double radius, const std::vector<Stop>& stops) {
  return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

void trace(Canvas& canvas, const Path& outline) {
  add_line(canvas, outline);
  cairo_close_path(canvas.cairo());
}

void clip(Canvas& canvas, const Path& outline) {
  trace(canvas, outline);
  // Narrows the current clip and lasts until the caller's Saved ends.
  cairo_clip(canvas.cairo());
}

void fill(Canvas& canvas, const Path& outline, const Ink& ink) {
  // Adds to whatever is already traced; draw_letter relies on this when it passes an empty
  // outline.
  trace(canvas, outline);
  cairo_set_source(canvas.cairo(), ink.pattern());
  cairo_fill(canvas.cairo());
}

void erase(Canvas& canvas, const Path& outline, const Ink& ink) {
  const Saved saved(canvas);
  // Takes paint away by the ink's alpha and ignores its colour: an alpha of 0.5 leaves half.
  cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_DEST_OUT);
  fill(canvas, outline, ink);
}

void stroke(Canvas& canvas, const Path& line, double width, const Ink& ink) {
  add_line(canvas, line);
  stroke_current(canvas.cairo(), width, ink);
}

void stroke_around(Canvas& canvas, const Path& outline, double width, const Ink& ink) {
  trace(canvas, outline);
  stroke_current(canvas.cairo(), width, ink);
}

void wash(Canvas& canvas, const Ink& ink) {
  cairo_set_source(canvas.cairo(), ink.pattern());
  cairo_paint(canvas.cairo());
}

void tint(Canvas& canvas, const Ink& ink) {
  const Saved saved(canvas);
  // Paints just where the canvas already has paint and leaves its alpha as it was.
  cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_ATOP);
  wash(canvas, ink);
}

void glow(Canvas& canvas, Point centre, double radius_x, double radius_y, Color color) {
  const Saved saved(canvas);
  cairo_translate(canvas.cairo(), centre.x, centre.y);
  cairo_scale(canvas.cairo(), radius_x, radius_y);
  std::vector<Stop> stops;
  // At i = 4, halfway out, the alpha is 0.75 cubed, about 0.42 of the full one; at the edge it is
  // 0, so the square filled below shows no border.
  for (int i = 0; i <= 8; ++i) stops.push_back({i / 8.0, faded(color, std::pow(1 - i * i / 64.0, 3))});
  fill(canvas, rectangle(-1, -1, 2, 2), Ink::radial({}, 1, stops));
}

void draw_image(Canvas& canvas, const Image& image, Point corner, double density, double opacity) {
  if (image.width() == 0) return;
  const Saved saved(canvas);
  cairo_t* cairo = canvas.cairo();
  cairo_translate(cairo, corner.x, corner.y);
  cairo_scale(cairo, 1 / density, 1 / density);
  cairo_set_source_surface(cairo, image.surface().get(), 0, 0);
  // Repeats the edge texels, so that a scaled image doesn't fade at its border; the clip then
  // keeps them from spreading over the canvas.
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  clip(canvas, rectangle(0, 0, image.width(), image.height()));
  cairo_paint_with_alpha(cairo, opacity);
}

void shade(Canvas& canvas, const std::function<Color(Point)>& color_at) {
  cairo_matrix_t to_units;
  cairo_get_matrix(canvas.cairo(), &to_units);
  // Inverted, the matrix leads from a texel back to units, so color_at is asked in the caller's
  // coordinates.
  cairo_matrix_invert(&to_units);
  Image image(canvas.image().width(), canvas.image().height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Point centre{x + 0.5, y + 0.5};
      cairo_matrix_transform_point(&to_units, &centre.x, &centre.y);
      image.at(x, y) = texel_of(color_at(centre));
    }
  }
  cover(canvas, image, 1);
}

void layer(Canvas& canvas, double radius, double opacity, const std::function<void(Canvas&)>& paint) {
  Canvas sheet(canvas.format());
  cairo_matrix_t matrix;
  cairo_get_matrix(canvas.cairo(), &matrix);
  cairo_set_matrix(sheet.cairo(), &matrix);
  paint(sheet);
  // The radius is in canvas units and blur wants texels: 3 units at density 2 make 6. A scale set
  // on the context doesn't change it.
  blur(sheet.image(), radius * canvas.format().density);
  // The opacity applies to the finished sheet, so shapes that overlap within it fade as one.
  cover(canvas, sheet.image(), opacity);
}

}  // namespace bake
