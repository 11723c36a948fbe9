/*
 * Turns the glyphs of a font file into polygons and draws them. Typeface opens the file through
 * FreeType; letter() walks a glyph's outline with start_contour and continue_contour as callbacks,
 * which gather flattened contours in font units, and then scales them to ems. draw_letter
 * stretches these to the wanted size and paints them.
 */
#include "interface/typeface.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace bake {
namespace {

constexpr int kStepsPerCurve = 8;

const char* file_of(Family family) {
  if (family == Family::display) return KORVATH_DISPLAY_FONT;
  return family == Family::button ? KORVATH_BUTTON_FONT : KORVATH_PANEL_FONT;
}

Point point_of(const FT_Vector* vector) {
  // FreeType counts y upwards, the canvas downwards.
  return {static_cast<double>(vector->x), static_cast<double>(-vector->y)};
}

Point on_bezier(Path handles, double t) {
  for (; handles.size() > 1; handles.pop_back()) {
    for (std::size_t i = 0; i + 1 < handles.size(); ++i) handles[i] = mix(handles[i], handles[i + 1], t);
  }
  return handles.front();
}

// FreeType's callback for a line or a curve of any order.
template <class... Vector>
int continue_contour(const Vector*... points, void* contours) {
  Path& contour = static_cast<std::vector<Path>*>(contours)->back();
  // The curve starts at the contour's last point, which must be copied before the loop appends
  // more.
  const Path handles{contour.back(), point_of(points)...};
  const int steps = sizeof...(points) == 1 ? 1 : kStepsPerCurve;
  for (int step = 1; step <= steps; ++step) contour.push_back(on_bezier(handles, 1.0 * step / steps));
  return 0;
}

int start_contour(const FT_Vector* point, void* contours) {
  static_cast<std::vector<Path>*>(contours)->push_back({point_of(point)});
  return 0;
}

}  // namespace

Typeface::Typeface(Family family) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  library_.reset(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Face(library, file_of(family), 0, &face) != 0) {
    throw std::runtime_error(fmt::format("cannot read the font {}", file_of(family)));
  }
  // The face must be freed before its library. face_ is declared after library_, so it is
  // destroyed first.
  face_.reset(face, FT_Done_Face);
}

Letter Typeface::letter(char32_t code) const {
  const FT_UInt index = FT_Get_Char_Index(face_.get(), code);
  // Index 0 is the font's missing-glyph sign, which would otherwise be baked without notice.
  if (index == 0 || FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE) != 0) {
    throw std::runtime_error(fmt::format("{} has no U+{:04X}", face_->family_name, static_cast<int>(code)));
  }
  const double per_unit = 1.0 / face_->units_per_EM;
  const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
  Letter letter{.advance = metrics.horiAdvance * per_unit,
                .ink_left = metrics.horiBearingX * per_unit,
                .ink_right = (metrics.horiBearingX + metrics.width) * per_unit};
  const FT_Outline_Funcs pen{.move_to = start_contour,
                             .line_to = continue_contour<FT_Vector>,
                             .conic_to = continue_contour<FT_Vector, FT_Vector>,
                             .cubic_to = continue_contour<FT_Vector, FT_Vector, FT_Vector>};
  FT_Outline_Decompose(&face_->glyph->outline, &pen, &letter.contours);
  for (Path& contour : letter.contours) contour = placed(contour, {}, per_unit);
  return letter;
}

// Up is negative, so the smallest y, negated, is the height: a top at -0.7 gives 0.7.
double Typeface::cap_height() const {
  // The display face's stems end in spikes, so the flat bar of the Z is the better measure.
  return -std::ranges::min(letter(U'Z').contours.front(), {}, &Point::y).y;
}

void draw_letter(Canvas& canvas, const Letter& letter, Point pen, Point em, double weight, const Ink& ink) {
  std::vector<Path> contours;
  for (const Path& contour : letter.contours) contours.push_back(placed(stretched(contour, em.x, em.y), pen));
  // The contours go into one path before the single fill, so that inner ones stay open; filled one
  // by one, the hole of an O would be painted over.
  for (const Path& contour : contours) trace(canvas, contour);
  fill(canvas, {}, ink);
  // Half the stroke falls outside the edge on both sides of a stem, so the stem gains `weight` in
  // all.
  for (const Path& contour : contours) stroke_around(canvas, contour, weight, ink);
}

}  // namespace bake
