#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bake/image.h"
#include "paint/color.h"
#include "paint/path.h"

namespace bake {

struct Stop {
  double at = 0;
  Color color;
};

// What a shape is painted with: a plain colour or a gradient.
class Ink {
 public:
  Ink(Color color);  // implicit, so that a colour serves wherever an ink does

  static Ink linear(Point from, Point to, const std::vector<Stop>& stops);
  static Ink vertical(double top, double bottom, Color upper, Color lower);
  static Ink radial(Point centre, double radius, const std::vector<Stop>& stops);

  cairo_pattern_t* pattern() const { return pattern_.get(); }

 private:
  Ink(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

  std::shared_ptr<cairo_pattern_t> pattern_;
};

// Puts back the canvas's transformation, clip and operator at the end of a scope.
class Saved {
 public:
  explicit Saved(Canvas& canvas) : cairo_(canvas.cairo()) { cairo_save(cairo_); }
  ~Saved() { cairo_restore(cairo_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cairo_;
};

// Adds a closed outline to Cairo's current path.
void trace(Canvas& canvas, const Path& outline);
void clip(Canvas& canvas, const Path& outline);
void fill(Canvas& canvas, const Path& outline, const Ink& ink);
void erase(Canvas& canvas, const Path& outline, const Ink& ink = kBlack);
// Both with round ends and corners; `stroke_around` closes the path.
void stroke(Canvas& canvas, const Path& line, double width, const Ink& ink);
void stroke_around(Canvas& canvas, const Path& outline, double width, const Ink& ink);

// Covers the whole canvas; `tint` only what is painted already.
void wash(Canvas& canvas, const Ink& ink);
void tint(Canvas& canvas, const Ink& ink);
// A soft spot that fades out at the given radii.
void glow(Canvas& canvas, Point centre, double radius_x, double radius_y, Color color);

// Lays an image with `density` texels to the unit on the canvas.
void draw_image(Canvas& canvas, const Image& image, Point corner, double density, double opacity = 1);

// Paints every texel with a colour worked out from its centre, in units from the origin.
void shade(Canvas& canvas, const std::function<Color(Point)>& color_at);

// Paints on a clear sheet, blurs that by `radius` units (0 for none) and lays it on the canvas.
void layer(Canvas& canvas, double radius, double opacity, const std::function<void(Canvas&)>& paint);

}  // namespace bake
