#pragma once

#include <vector>

#include "fighters/paint/geometry.h"
#include "fighters/paint/joined.h"
#include "fighters/paint/plate.h"

// A drawing is a list of marks, painted in order. A piece is a solid thing with an outline and its own light
// and shade; the marks after it stay inside it and, unless they name another, use its material.
namespace bake::fighters {

struct Mark {
  enum class Kind { piece, panel, patch, stroke };

  Kind kind = Kind::piece;
  Paint paint;
  Path path;
  double size = 0;  // the depth of a piece's shaded side, or the width of a stroke
  Path edge;        // the stretch of its outline that is drawn
};

using Drawing = std::vector<Mark>;

Mark piece(Material material, std::string_view outline, double shade_depth = 1.5);
inline constexpr double kNoLine = 1000;
// A piece that grows out of what lies beneath, and so has no line where x is below `seam`.
Mark outgrowth(Material material, std::string_view outline, double shade_depth, double seam);
// A piece in one flat colour, without a line.
Mark blot(Material material, std::string_view outline);
// A part of the piece in another material, under the same light.
Mark panel(Material material, std::string_view outline);

Mark patch(Material material, std::string_view outline, Tone tone = Tone::base);
Mark shadow(std::string_view outline);
Mark shine(std::string_view outline);

Mark stroke(Material material, std::string_view line, double width, Tone tone = Tone::base);
Mark crease(std::string_view line, double width = 0.55);
Mark fold(std::string_view line, double width = 1.2);
Mark glint(std::string_view line, double width = 1);

// The same drawing moved, turned or resized.
Drawing placed(Drawing drawing, const Space& space);

inline constexpr Point kTowardSun = {0.66, -0.75};

struct Lighting {
  Point toward_light = kTowardSun;
  bool dim = false;  // on the far side of the body
};

void draw(Plate& plate, const Drawing& drawing, const Space& space, const Lighting& lighting = {});

}  // namespace bake::fighters
