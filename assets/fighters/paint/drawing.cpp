/*
 * Builds marks from curve text and paints them onto a plate. The small makers differ only in which
 * kind, paint, width and edge they fill in. draw() first places the whole drawing, then goes
 * through it in order: a piece opens a new Surface, which paints its shadow, line and shading at
 * once, and each later mark is painted through a stencil of that piece. Order therefore carries
 * meaning, and a drawing has to begin with a piece.
 */
#include "fighters/paint/drawing.h"

#include <optional>

namespace bake::fighters {
namespace {

constexpr double kOutlineWidth = 0.55;
constexpr double kRimWidth = 0.75;
constexpr double kDimShadeDepth = 1.9;  // times the usual depth
constexpr Point kCastShadow = {-0.5, 1.3};

// The piece being painted, on which the marks after it land.
class Surface {
 public:
  Surface(Plate& plate, const Mark& piece, const Lighting& lighting)
      : plate_(plate),
        material_(piece.paint.material),
        shade_depth_(piece.size * (lighting.dim ? kDimShadeDepth : 1)),
        shape_(piece.path),
        lighting_(lighting) {
    // Goes from back to front: shadow, line, fill. The line is drawn at twice its width, 1.1,
    // because the fill then covers the inner half and leaves 0.55 showing.
    plate_.darken(placed(piece.edge, kCastShadow));
    plate_.line(piece.edge, {material_, Tone::line}, 2 * kOutlineWidth);
    shade(material_);
  }

  void add(const Mark& mark) {
    const Path& path = mark.path;
    // Made on the first mark, after the piece has painted its line beyond the shape, and kept for
    // as long as this piece is current.
    if (!inside_) inside_.emplace(plate_, shape_);
    if (mark.kind == Mark::Kind::panel) {
      plate_.line(mark.edge, {mark.paint.material, Tone::line}, 1.6 * kOutlineWidth);
      // shade() fills the outline of the whole piece, and this stencil lets only the panel's part
      // through. The panel so continues the piece's own crescent and rim instead of getting new
      // ones.
      const Plate::Stencil within(plate_, path);
      shade(mark.paint.material);
    } else if (mark.kind == Mark::Kind::stroke) {
      plate_.fill(brush_stroke(path, mark.size), resolved(mark.paint));
    } else {
      plate_.fill(path, resolved(mark.paint));
    }
  }

 private:
  // Copies of the shape, slid along the light, leave a crescent of shade on one side and a rim on the other.
  void shade(Material material) {
    // With a depth of 1.5 towards the sun the lit copy slides by (0.99, -1.125), and what it
    // leaves bare stays in shade. The base copy then slides 0.75 the opposite way, inside the lit
    // part, and leaves the rim light. Depth 0 stops at one flat colour, and a dim piece gets shade
    // and base but no rim.
    plate_.fill(shape_, {material, shade_depth_ > 0 ? Tone::shade : Tone::base});
    if (shade_depth_ == 0) return;
    const Plate::Stencil whole(plate_, shape_);
    const Path lit = placed(shape_, lighting_.toward_light * shade_depth_);
    const bool rimmed = !lighting_.dim;
    plate_.fill(lit, {material, rimmed ? Tone::light : Tone::base});
    if (!rimmed) return;
    const Plate::Stencil lit_side(plate_, lit);
    plate_.fill(placed(shape_, lighting_.toward_light * -kRimWidth), {material, Tone::base});
  }

  Paint resolved(Paint paint) const {
    if (paint.material == Material::none) paint.material = material_;
    if (lighting_.dim && paint.tone == Tone::light) paint.tone = Tone::base;
    return paint;
  }

  Plate& plate_;
  Material material_;
  double shade_depth_;
  Path shape_;
  Lighting lighting_;
  std::optional<Plate::Stencil> inside_;
};

}  // namespace

// The outline must not be empty, since the first two points of the path are read. One knot already
// yields at least four points.
Mark piece(Material material, std::string_view outline, double shade_depth) {
  Mark mark = {Mark::Kind::piece, {material}, closed_curve(outline), shade_depth};
  mark.edge = mark.path;
  // Going past the start gives that point its corner too.
  mark.edge.insert(mark.edge.end(), {mark.path[0], mark.path[1]});
  return mark;
}

Mark outgrowth(Material material, std::string_view outline, double shade_depth, double seam) {
  Mark mark = piece(material, outline, shade_depth);
  // Only the drawn edge loses points; the path still fills the full shape. The seam is compared in
  // the outline's own coordinates, before any placing. Points on either side of a gap become
  // neighbours, so the outline should start within the stretch that is removed.
  std::erase_if(mark.edge, [&](Point p) { return p.x < seam; });
  return mark;
}

Mark blot(Material material, std::string_view outline) {
  // A seam of 1000 lies beyond the outline's x values and so removes the whole edge, while depth 0
  // leaves the fill flat.
  return outgrowth(material, outline, 0, kNoLine);
}

Mark panel(Material material, std::string_view outline) {
  Mark mark = piece(material, outline);
  mark.kind = Mark::Kind::panel;
  return mark;
}

Mark patch(Material material, std::string_view outline, Tone tone) {
  return {Mark::Kind::patch, {material, tone}, closed_curve(outline)};
}

Mark shadow(std::string_view outline) {
  return patch(Material::none, outline, Tone::shade);
}

Mark shine(std::string_view outline) {
  return patch(Material::none, outline, Tone::light);
}

Mark stroke(Material material, std::string_view line, double width, Tone tone) {
  return {Mark::Kind::stroke, {material, tone}, open_curve(line), width};
}

Mark crease(std::string_view line, double width) {
  return stroke(Material::none, line, width, Tone::line);
}

Mark fold(std::string_view line, double width) {
  return stroke(Material::none, line, width, Tone::shade);
}

Mark glint(std::string_view line, double width) {
  return stroke(Material::none, line, width, Tone::light);
}

// Only path and edge pass through the space. The size keeps its number, so shade depth and stroke
// width do not grow with a resized drawing.
Drawing placed(Drawing drawing, const Space& space) {
  for (Mark& mark : drawing) {
    mark.path = placed(std::move(mark.path), space);
    mark.edge = placed(std::move(mark.edge), space);
  }
  return drawing;
}

void draw(Plate& plate, const Drawing& drawing, const Space& space, const Lighting& lighting) {
  std::optional<Surface> surface;
  for (const Mark& mark : placed(drawing, space)) {
    if (mark.kind == Mark::Kind::piece) {
      // emplace destroys the old Surface first, and its stencil with it, before the new piece
      // starts to paint.
      surface.emplace(plate, mark, lighting);
    } else {
      // Throws std::bad_optional_access if no piece has come before this mark.
      surface.value().add(mark);
    }
  }
}

}  // namespace bake::fighters
