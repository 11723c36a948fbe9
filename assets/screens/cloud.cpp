#include "screens/cloud.h"

#include "interface/look.h"
#include "paint/ramp.h"
#include "paint/texture.h"

namespace bake {
namespace {

// It is shown at less than a third of its strength on a dark sky, so its colours are as bright as they come.
constexpr Ramp kVapour{0x1020a0, 0x2878ff, 0x48c0ff, 0xa0f0ff};
constexpr Color kLine = rgb(0xe0fcff);
constexpr Format kFormat{1200, 760, 600, 380, 1};

struct Billow {
  Point centre;
  double radius;
  double winding;  // 1 or -1
};

// From back to front. They bulge both ways, because the cloud is also shown upside down.
constexpr Billow kBillows[] = {
    {{196, -4}, 17, -1}, {{-176, 22}, 20, 1}, {{18, -40}, 34, -1}, {{160, -12}, 27, -1}, {{-46, -22}, 54, 1},
    {{100, -6}, 40, -1}, {{-128, 10}, 35, 1}, {{-72, 38}, 25, -1}, {{66, 34}, 22, 1},    {{16, 18}, 35, -1}};

void paint_streamer(Canvas& canvas, const Path& through, double width) {
  const Path spine = curve(through);
  const Path outline = ribbon(spine, [&](double t) { return width * std::pow(1 - t, 1.1); });
  const auto fading = [&](Color color) {
    return Ink::linear(spine.front(), spine.back(), {{0.5, color}, {1, faded(color, 0.35)}});
  };
  fill(canvas, outline, fading(kVapour(0.7)));
  fill(canvas, tapered(spine, width * 0.4, 0), fading(kVapour(1)));
  stroke_around(canvas, outline, 2, fading(kLine));
}

void paint_billow(Canvas& canvas, const Billow& billow) {
  const auto shaped = [&](const Path& path) {
    return placed(stretched(path, 1.22 * billow.winding, billow.centre.y > 20 ? -0.86 : 0.86), billow.centre,
                  billow.radius);
  };
  const Path outline = shaped(sampled(
      96, [](double t) { return polar(t * kTurn, 0.93 + 0.1 * std::abs(std::sin(t * kTurn * 3.5))); }));
  const Path curl = shaped(sampled(
      80, [](double t) { return polar(kTurn * (0.42 + 1.7 * t), 0.76 * std::pow(1 - t, 0.9) + 0.06); }));
  stroke_around(canvas, outline, 12, faded(kVapour(0), 0.3));
  fill(canvas, outline,
       Ink::radial(billow.centre, billow.radius * 1.25,
                   {{0, kVapour(0.1)}, {0.55, kVapour(0.45)}, {0.9, kVapour(1)}}));
  stroke_around(canvas, outline, 3, kLine);
  fill(canvas, spindle(curl, 3.4), kLine);
}

// The five clouds' veils overlap and between them light the whole sky.
void paint_veil(Canvas& canvas) {
  constexpr Ramp kVeil{0x4020e0, 0x5020e0, 0x7820c8};
  shade(canvas, [&](Point at) {
    const double out = length({at.x / kFormat.origin_x, at.y / kFormat.origin_y});
    const double wisps = fractal_noise(at.x / 420, at.y / 110, 7, 3);
    const double density = banded(smoothstep(1, 0.3, out) * (0.75 + 0.45 * wisps), 12);
    return faded(kVeil(density * 0.8), density);
  });
}

void paint_stars(Canvas& canvas) {
  Random random(19);
  for (int i = 0; i < 150; ++i) {
    const Point spot = point_in_disc(random);
    const Point at{spot.x * 300, spot.y * 340};
    const double size = random.between(0.8, 2);
    fill(canvas, circle(at, size), kWhite);
    if (i % 12 != 0) continue;
    fill(canvas, look::lozenge(at, size, size * 7), kWhite);
    fill(canvas, look::lozenge(at, size * 5, size), kWhite);
  }
}

void paint_cloud(Canvas& canvas, int) {
  paint_veil(canvas);
  paint_stars(canvas);
  // The ends are placed to cross the moon and to miss the start text.
  paint_streamer(canvas, {{-60, 40}, {-160, 58}, {-260, 50}, {-330, 64}, {-410, 60}}, 40);
  paint_streamer(canvas, {{10, -44}, {110, -56}, {190, -46}, {290, -62}}, 32);
  paint_streamer(canvas, {{-70, -30}, {-150, -26}, {-210, -40}, {-276, -34}}, 36);
  paint_streamer(canvas, {{60, 24}, {150, 32}, {230, 12}, {300, 24}, {380, 16}}, 50);
  for (const Billow& billow : kBillows) paint_billow(canvas, billow);
}

}  // namespace

void add_title_cloud(Atlas& atlas) {
  atlas.add_sprite({.name = "spr_start_menu_cloud", .format = kFormat}, paint_cloud);
}

}  // namespace bake
