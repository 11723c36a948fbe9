#include "fighters/paint/plate.h"

namespace bake::fighters {
namespace {

Format oversized(Format format) {
  format.density *= Plate::kSamples;
  return format;
}

void trace(cairo_t* cairo, const Path& path) {
  for (const Point& point : path) cairo_line_to(cairo, point.x, point.y);
}

// The red channel holds the material and the green one the tone.
void load(cairo_t* cairo, Paint paint) {
  cairo_set_source_rgb(cairo, static_cast<int>(paint.material) / 255.0, static_cast<int>(paint.tone) / 255.0,
                       0);
}

}  // namespace

Plate::Stencil::Stencil(Plate& plate, const Path& shape) : cairo_(plate.canvas_.cairo()) {
  cairo_save(cairo_);
  trace(cairo_, shape);
  cairo_clip(cairo_);
}

Plate::Stencil::~Stencil() {
  cairo_restore(cairo_);
}

Plate::Plate(const Format& format) : canvas_(oversized(format)) {
  cairo_set_antialias(canvas_.cairo(), CAIRO_ANTIALIAS_NONE);
  cairo_set_miter_limit(canvas_.cairo(), 2.5);
}

void Plate::fill(const Path& shape, Paint paint) {
  load(canvas_.cairo(), paint);
  trace(canvas_.cairo(), shape);
  cairo_fill(canvas_.cairo());
}

void Plate::line(const Path& path, Paint paint, double width) {
  load(canvas_.cairo(), paint);
  trace(canvas_.cairo(), path);
  cairo_set_line_width(canvas_.cairo(), width);
  cairo_stroke(canvas_.cairo());
}

void Plate::darken(const Path& shape) {
  // This operator keeps the greater value of each channel: the old material and the darker tone.
  cairo_set_operator(canvas_.cairo(), CAIRO_OPERATOR_LIGHTEN);
  fill(shape, {Material::none, Tone::shade});
  cairo_set_operator(canvas_.cairo(), CAIRO_OPERATOR_OVER);
}

}  // namespace bake::fighters
