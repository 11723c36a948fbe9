/*
 * Renders a height map into an image of its own, finer than the canvas, then smooths it and draws
 * it in place. Rows are measured whole, with their shadows, and painted from front to back against
 * a skyline kept for each column. That order is what hides the land behind a hill: a later row may
 * only paint above what earlier ones have reached.
 */
#include "stages/terrain.h"

#include <algorithm>

#include "paint/flatten.h"
#include "paint/noise.h"

namespace bake {
namespace {

constexpr int kDensity = 3;  // finer than any canvas, which smooths the edges
constexpr double kDepthStep = 0.75;
constexpr int kBrushRadius = 3;
// 40 units at 3 columns each. With a light_slope of 0.6 that catches shadows from land up to 24
// units higher.
constexpr int kMargin = 120;  // columns beyond each side, whose shadows fall into the picture

struct Sample {
  double height = 0;
  double sunlit = 1;
};

using Row = std::vector<Sample>;

// Paints the land row by row from the front; each shows only where it rises above those before it.
class Survey {
 public:
  Survey(const Canvas& canvas, const Terrain& terrain)
      : terrain_(terrain),

        image_(canvas.format().width * kDensity, canvas.format().height * kDensity),
        skyline_(image_.width(), image_.height()) {
    // Finds the image's corner in the caller's coordinates, so height_at and color_of work in the
    // same ones as the rest of the layer.
    cairo_device_to_user(canvas.cairo(), &corner_.x, &corner_.y);
  }

  void paint_on(Canvas& canvas) {
    Row row = measure_row(0);
    for (double depth = 0; depth < terrain_.depth; depth += kDepthStep) {
      Row behind = measure_row(depth + kDepthStep);
      for (int column = 0; column < image_.width(); ++column) paint_column(column, depth, row, behind);
      row = std::move(behind);
    }

    draw_image(canvas, flattened(image_, kBrushRadius), corner_, kDensity);
  }

 private:
  double x_of(int column) const { return corner_.x + (column + 0.5) / kDensity; }

  Row measure_row(double depth) const {
    const int count = image_.width() + 2 * kMargin;
    Row row(count);
    double shadow_top = 0;
    for (int i = 0; i < count; ++i) {
      // Walks away from the light, so that whatever casts a shadow is met before the land it falls
      // on.
      const int index = terrain_.light_side < 0 ? i : count - 1 - i;
      const double height = terrain_.height_at(x_of(index - kMargin), depth);
      // The shadow's upper edge sinks by light_slope per unit until higher land lifts it. Light
      // fades out over the first 2 units below that edge.
      shadow_top = std::max(shadow_top - terrain_.light_slope / kDensity, height);
      row[index] = {height, smoothstep(2, 0, shadow_top - height)};
    }
    return row;
  }

  void paint_column(int column, double depth, const Row& row, const Row& behind) {
    const int index = column + kMargin;
    const double foot = terrain_.base - depth * terrain_.tilt;
    const double top = (foot - row[index].height - corner_.y) * kDensity;
    // Negative height means no land, so the skyline stays as it was and rows behind can show
    // through.
    if (row[index].height < 0 || top >= skyline_[column]) return;

    const double rise_x = (row[index + 1].height - row[index - 1].height) * kDensity / 2;
    const double rise_back = (behind[index].height - row[index].height) / kDepthStep;
    const double steepness = std::hypot(rise_x, rise_back);
    const double facing =
        (0.8 * -terrain_.light_side * rise_x + 0.25 * rise_back + 0.5) / std::hypot(steepness, 1);
    // Flat open ground has a facing of 0.5 and gets 0.22 + 0.1 + 0.3 = 0.62; in full shadow the
    // last part drops out, which leaves 0.32.
    const double light =
        std::clamp(0.22 + 0.2 * facing + 0.6 * std::max(facing, 0.0) * row[index].sunlit, 0.0, 1.0);
    // Stops just past the row's own foot, so land behind a gap isn't stretched down to the
    // skyline.
    const int last =
        std::min(static_cast<int>(skyline_[column]), static_cast<int>((foot - corner_.y) * kDensity) + 2);
    for (int y = std::max(static_cast<int>(top), 0); y < last; ++y) {
      const Point place{x_of(column), corner_.y + (y + 0.5) / kDensity};
      image_.at(column, y) = texel_of(terrain_.color_of({place, depth, foot - place.y, light, steepness}));
    }
    skyline_[column] = top;
  }

  // Only a reference, so the terrain must outlive the survey. image_ has to stay above skyline_,
  // which takes its size from it.
  const Terrain& terrain_;

  Image image_;
  std::vector<double> skyline_;  // in texels
  Point corner_;
};

}  // namespace

void paint_terrain(Canvas& canvas, const Terrain& terrain) {
  Survey(canvas, terrain).paint_on(canvas);
}

double ridged_noise(double x, double y, std::uint32_t seed, int octaves, int period) {
  double sum = 0;
  double weight = 0.55;
  for (int octave = 0; octave < octaves; ++octave) {
    const int scale = 1 << octave;
    // Noise crossing zero makes the crest. The period grows with the scale, so all octaves repeat
    // over the same distance.
    const double crest = 1 - std::abs(noise(x * scale, y * scale, seed + octave, period * scale));
    sum += crest * crest * weight;
    // The next octave keeps 0.3 of the weight in a valley and 0.52 on a crest, so fine detail
    // gathers on the ridges.
    weight *= 0.3 + 0.22 * crest;
  }
  return sum;
}

}  // namespace bake
