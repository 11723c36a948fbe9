/*
 * Paints shapes as heat on a grid of cells and turns that heat into colour in one last step.
 * Strokes and plates keep the greater of the old heat and their own, so overlapping shapes fuse
 * instead of adding up. `in_front` and `cool` paint on a blank grid of the same format, then
 * combine it with this one cell by cell. `develop` reads the grid as it stands, so whatever
 * erodes, ripples or trims the heat has to come before it.
 */
#include "techniques/brushes/energy.h"

#include <array>

#include "paint/brush.h"
#include "paint/noise.h"

namespace bake {
namespace {

constexpr int kCellsPerTexel = 2;  // each way, to smooth the edges of the bands
constexpr int kShades = 128;
constexpr double kBloom = 0.3;

// Where a segment comes nearest to a point.
struct Nearest {
  double t;
  double distance;
};

// The lower bound of 1e-9 lets `from` and `to` coincide: t is then 0 and the distance is to that
// one point, which is how `ball` gets a disc.
Nearest nearest(Point from, Point to, Point place) {
  const Point span = to - from;
  const Point offset = place - from;
  const double t = std::clamp(dot(offset, span) / std::max(dot(span, span), 1e-9), 0.0, 1.0);
  return {t, length(offset - span * t)};
}

// Where an outline crosses the level `y`, from left to right.
std::vector<double> crossings(const Path& outline, double y) {
  std::vector<double> places;
  Point from = outline.back();
  for (const Point to : outline) {
    // A corner exactly on `y` counts with the smaller ones, so a closed outline is crossed an even
    // number of times. Both ends of a level edge fall on the same side, so it is skipped before it
    // could divide by zero.
    if ((from.y > y) != (to.y > y)) places.push_back(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
    from = to;
  }
  std::ranges::sort(places);
  return places;
}

auto sampler(const Turbulence& flow) {
  return [flow, axis = polar(flow.heading, 1)](Point place) {
    const double downstream = dot(place, axis) / flow.length;
    const double across = dot(place, quarter_turn(axis)) / flow.width;
    return noise(downstream - flow.time * flow.eddies_per_loop, across, flow.seed, flow.eddies_per_loop);
  };
}

// Flat bands with a short blend between them, and a trace of gradient within each.
Color band_color(const Element& element, double heat) {
  // Heat of 0.36 is past the narrow step round 0.19 and short of the one round 0.52, so it shows
  // as body with a trace of light.
  const auto entered = [&](double edge) {
    return 0.7 * smoothstep(edge - 0.03, edge + 0.03, heat) + 0.3 * smoothstep(edge - 0.2, edge + 0.2, heat);
  };
  const Color body = mix(element.rim, element.body, entered(0.19));
  return mix(mix(body, element.light, entered(0.52)), element.core, entered(0.8));
}

}  // namespace

Energy::Energy(const Format& format)
    : format_(format),
      cells_per_unit_(format.density * kCellsPerTexel),
      columns_(format.width * cells_per_unit_),
      rows_(format.height * cells_per_unit_),
      heat_(static_cast<std::size_t>(columns_) * rows_) {}

Point Energy::place_of(int column, int row) const {
  return {(column + 0.5) / cells_per_unit_ - format_.origin_x,
          (row + 0.5) / cells_per_unit_ - format_.origin_y};
}

double Energy::heat_at(Point place) const {
  const int column = static_cast<int>((place.x + format_.origin_x) * cells_per_unit_);
  const int row = static_cast<int>((place.y + format_.origin_y) * cells_per_unit_);
  const bool inside = column >= 0 && column < columns_ && row >= 0 && row < rows_;
  return inside ? heat_[row * columns_ + column] : 0;
}

// Corners are clamped to the grid, so even a box outside it touches cells along the border. `cell`
// must therefore judge each place itself and hand back the old heat where it has nothing to
// change.
template <class Visit>
void Energy::visit(Point top_left, Point bottom_right, const Visit& cell) {
  const auto index = [&](double units, int count) {
    return std::clamp(static_cast<int>(units * cells_per_unit_), 0, count - 1);
  };
  const int left = index(top_left.x + format_.origin_x, columns_);
  const int right = index(bottom_right.x + format_.origin_x, columns_);
  const int bottom = index(bottom_right.y + format_.origin_y, rows_);
  for (int row = index(top_left.y + format_.origin_y, rows_); row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      float& heat = heat_[row * columns_ + column];
      heat = static_cast<float>(cell(place_of(column, row), static_cast<double>(heat)));
    }
  }
}

template <class Visit>
void Energy::visit_near(const Path& path, double margin, const Visit& cell) {
  const auto [left, right] = std::ranges::minmax(path, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(path, {}, &Point::y);
  visit({left.x - margin, top.y - margin}, {right.x + margin, bottom.y + margin}, cell);
}

// The lower right corner is one cell beyond the grid, and `visit` clamps it back. Empty cells stay
// empty and results below 0 become 0, so callers may subtract freely.
template <class Visit>
void Energy::visit_hot(const Visit& cell) {
  visit(place_of(0, 0), place_of(columns_, rows_),
        [&](Point place, double heat) { return heat > 0 ? std::max(cell(place, heat), 0.0) : 0; });
}

// The spine needs at least two points, since a point's position along it is its index divided by
// `last`.
void Energy::line(const Path& spine, const std::function<double(double)>& width_at, double heat) {
  const int last = static_cast<int>(spine.size()) - 1;
  std::vector<double> radii;
  for (int i = 0; i <= last; ++i) radii.push_back(width_at(static_cast<double>(i) / last) / 2);
  const double widest = std::ranges::max(radii);
  if (widest <= 0) return;
  for (int i = 0; i < last; ++i) {
    visit_near({spine[i], spine[i + 1]}, std::max(radii[i], radii[i + 1]), [&](Point place, double before) {
      const auto [t, distance] = nearest(spine[i], spine[i + 1], place);
      // Heat falls evenly from the spine to the edge: a ball of radius 10 and heat 1 has 0.6 at 4
      // units out. Dividing by the widest radius, not the local one, keeps thin parts cooler.
      // Beyond the edge the value is negative and the old heat wins.
      return std::max(before, heat * (radii[i] + (radii[i + 1] - radii[i]) * t - distance) / widest);
    });
  }
}

void Energy::streak(const Path& spine, double width, double heat, double belly) {
  constexpr int kFewestSteps = 12;
  const auto width_at = [&](double t) {
    const double from_belly = t < belly ? (belly - t) / belly : (t - belly) / std::max(1 - belly, 1e-9);
    return width * (1 - std::pow(from_belly, 1.5));
  };
  // A spine of two points would be measured at its ends alone, where the width is 0, and nothing
  // would be drawn.
  const bool coarse = spine.size() < kFewestSteps;
  line(coarse ? sampled(kFewestSteps, [&](double t) { return along(spine, t); }) : spine, width_at, heat);
}

void Energy::ball(Point centre, double radius, double heat) {
  line(
      {centre, centre}, [&](double) { return 2 * radius; }, heat);
}

// Fills a scratch grid with `bevel`, lowers cells near the outline to their distance from it, then
// merges the result. With a bevel of 4 and heat 1, a cell 1 unit inside gets 0.25, and one 4 or
// more units inside gets 1. `bevel` must be above 0.
void Energy::plate(const Path& outline, double bevel, double heat) {
  Energy depth(format_);
  for (int row = 0; row < rows_; ++row) {
    const double y = place_of(0, row).y;
    const std::vector<double> ends = crossings(outline, y);
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
      depth.visit({ends[i], y}, {ends[i + 1], y}, [&](Point place, double before) {
        return place.x > ends[i] && place.x < ends[i + 1] ? bevel : before;
      });
    }
  }
  Point from = outline.back();
  for (const Point to : outline) {
    depth.visit_near({from, to}, bevel, [&](Point place, double before) {
      return before > 0 ? std::min(before, nearest(from, to, place).distance) : 0;
    });
    from = to;
  }
  visit_near(outline, 0, [&](Point place, double before) {
    return std::max(before, heat * depth.heat_at(place) / bevel);
  });
}

void Energy::shine(Point centre, double radius_x, double radius_y, double strength) {
  shines_.push_back({centre, radius_x, radius_y, strength});
}

// New heat above 0 replaces the old even where it is lower, so its cool rim cuts into what lies
// below. Just the heat is carried over: a shine has to be asked for on the outer Energy.
void Energy::in_front(const std::function<void(Energy&)>& paint) {
  Energy front(format_);
  paint(front);
  std::ranges::transform(heat_, front.heat_, heat_.begin(),
                         [](float below, float above) { return above > 0 ? above : below; });
}

void Energy::cool(const std::function<void(Energy&)>& paint) {
  Energy loss(format_);
  paint(loss);
  std::ranges::transform(heat_, loss.heat_, heat_.begin(),
                         [](float heat, float lost) { return std::max(heat - lost, 0.0F); });
}

void Energy::erode(const Turbulence& turbulence, double heat) {
  if (heat <= 0) return;
  const auto eddy = sampler(turbulence);
  visit_hot(
      [&](Point place, double before) { return before - heat * std::max(0.5 + 0.7 * eddy(place), 0.0); });
}

void Energy::ripple(const Turbulence& turbulence, double reach) {
  // Cells are rewritten in place, so the shifted reads need a copy that stays as it was.
  const Energy still = *this;
  const auto eddy = sampler(turbulence);
  const Point push = polar(turbulence.heading + kTurn / 4, reach);
  visit(place_of(0, 0), place_of(columns_, rows_),
        [&](Point place, double) { return still.heat_at(place + push * eddy(place)); });
}

void Energy::stop_at_floor(double floor_y) {
  // y grows downwards: the limit is 1.2 at the floor, 1 at half a unit below it and 0 at 3 units
  // below.
  visit_hot([&](Point place, double heat) { return std::min(heat, (floor_y + 3 - place.y) / 2.5); });
}

Image Energy::coloured(const Element& element) const {
  // Each shade is a quarter of a texel, so that four cells add up without a carry between channels.
  static_assert(kCellsPerTexel == 2);
  std::array<std::uint32_t, kShades + 1> quarters{};
  for (int i = 1; i <= kShades; ++i) {
    // The mask drops the bits that the shift pushes over from the neighbouring channel. A full
    // channel of 255 becomes 63, and four of those make 252.
    quarters[i] = texel_of(band_color(element, static_cast<double>(i) / kShades)) >> 2 & 0x3f3f3f3f;
  }
  Image image(columns_ / kCellsPerTexel, rows_ / kCellsPerTexel);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const int shade = std::min(static_cast<int>(heat_[row * columns_ + column] * kShades), kShades);
      image.at(column / kCellsPerTexel, row / kCellsPerTexel) += quarters[shade];
    }
  }
  return image;
}

void Energy::develop(Canvas& canvas, const Element& element) const {
  const Image bands = coloured(element);
  const Point corner{-1.0 * format_.origin_x, -1.0 * format_.origin_y};
  const auto draw_bands = [&](Canvas& sheet) { draw_image(sheet, bands, corner, format_.density); };
  for (const auto& [centre, radius_x, radius_y, strength] : shines_) {
    glow(canvas, centre, radius_x, radius_y, faded(element.halo, strength));
  }
  layer(canvas, element.halo_radius, element.halo.a, [&](Canvas& sheet) {
    draw_bands(sheet);
    // `layer` is already given the halo's alpha, so the tint divides it out: 0.8 times 1 / 0.8 is
    // 1. The alpha must not be 0.
    tint(sheet, faded(element.halo, 1 / element.halo.a));
  });
  draw_bands(canvas);
  layer(canvas, 1, kBloom, draw_bands);
}

Atlas::Painter glowing(const Element& element, HeatPainter paint) {
  return [element, paint = std::move(paint)](Canvas& canvas, int frame) {
    Energy energy(canvas.format());
    paint(energy, frame);
    energy.develop(canvas, element);
  };
}

}  // namespace bake
