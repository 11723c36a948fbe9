#include "stages/terrain.h"

#include <algorithm>

#include "paint/noise.h"

namespace bake {
namespace {

constexpr double kDepthStep = 0.75;
constexpr int kMargin = 96;  // columns beyond each side, whose shadows fall into the picture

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
        density_(canvas.format().density),
        image_(canvas.format().width * density_, canvas.format().height * density_),
        skyline_(image_.width(), image_.height()) {
    cairo_device_to_user(canvas.cairo(), &corner_.x, &corner_.y);
  }

  void paint_on(Canvas& canvas) {
    Row row = measure_row(0);
    for (double depth = 0; depth < terrain_.depth; depth += kDepthStep) {
      Row behind = measure_row(depth + kDepthStep);
      for (int column = 0; column < image_.width(); ++column) paint_column(column, depth, row, behind);
      row = std::move(behind);
    }
    soften_skyline();
    draw_image(canvas, image_, corner_, density_);
  }

 private:
  double x_of(int column) const { return corner_.x + (column + 0.5) / density_; }

  Row measure_row(double depth) const {
    const int count = image_.width() + 2 * kMargin;
    Row row(count);
    double shadow_top = 0;
    for (int i = 0; i < count; ++i) {
      const int index = terrain_.light_side < 0 ? i : count - 1 - i;
      const double height = terrain_.height_at(x_of(index - kMargin), depth);
      shadow_top = std::max(shadow_top - terrain_.light_slope / density_, height);
      row[index] = {height, smoothstep(2, 0, shadow_top - height)};
    }
    return row;
  }

  void paint_column(int column, double depth, const Row& row, const Row& behind) {
    const int index = column + kMargin;
    const double foot = terrain_.base - depth * terrain_.tilt;
    const double top = (foot - row[index].height - corner_.y) * density_;
    if (row[index].height < 0 || top >= skyline_[column]) return;

    const double rise_x = (row[index + 1].height - row[index - 1].height) * density_ / 2;
    const double rise_back = (behind[index].height - row[index].height) / kDepthStep;
    const double steepness = std::hypot(rise_x, rise_back);
    const double facing =
        (0.8 * -terrain_.light_side * rise_x + 0.25 * rise_back + 0.5) / std::hypot(steepness, 1);
    const double light =
        std::clamp(0.22 + 0.2 * facing + 0.6 * std::max(facing, 0.0) * row[index].sunlit, 0.0, 1.0);
    const int last =
        std::min(static_cast<int>(skyline_[column]), static_cast<int>((foot - corner_.y) * density_) + 2);
    for (int y = std::max(static_cast<int>(top), 0); y < last; ++y) {
      const Point place{x_of(column), corner_.y + (y + 0.5) / density_};
      image_.at(column, y) = texel_of(terrain_.color_of({place, depth, foot - place.y, light, steepness}));
    }
    skyline_[column] = top;
  }

  void soften_skyline() {
    for (int column = 0; column < image_.width(); ++column) {
      const int y = static_cast<int>(skyline_[column]);
      if (skyline_[column] < 0 || y >= image_.height()) continue;
      const auto cover = static_cast<std::uint32_t>((y + 1 - skyline_[column]) * 256);
      std::uint32_t& texel = image_.at(column, y);
      texel = ((texel & 0xff00ff) * cover >> 8 & 0xff00ff) | ((texel >> 8 & 0xff00ff) * cover & 0xff00ff00);
    }
  }

  const Terrain& terrain_;
  int density_;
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
    const double crest = 1 - std::abs(noise(x * scale, y * scale, seed + octave, period * scale));
    sum += crest * crest * weight;
    weight *= 0.3 + 0.22 * crest;
  }
  return sum;
}

}  // namespace bake
