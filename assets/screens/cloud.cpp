#include "screens/cloud.h"

#include "interface/look.h"
#include "paint/ramp.h"
#include "paint/texture.h"

namespace bake {
namespace {

// It is shown at less than a third of its strength on a dark sky, so its colours are as bright as they come.
constexpr Ramp kVapour{0x1c1480, 0x4444dc, 0x8c84ff, 0xe4d4ff};
constexpr Color kLine = rgb(0xffd470);
constexpr Format kFormat{860, 320, 430, 160, 1};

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
  fill(canvas, outline, fading(kVapour(0.5)));
  fill(canvas, tapered(spine, width * 0.4, 0), fading(kVapour(0.72)));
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
                   {{0, kVapour(0.2)}, {0.6, kVapour(0.5)}, {1, kVapour(0.92)}}));
  stroke_around(canvas, outline, 3, kLine);
  fill(canvas, spindle(curl, 3.4), kLine);
}

void paint_stardust(Canvas& canvas) {
  Random random(19);
  for (int i = 0; i < 44; ++i) {
    const Point at = point_in_disc(random);
    fill(canvas, circle({at.x * 265, at.y * 155}, random.between(0.6, 1.7)), look::kIvory);
  }
}

void paint_cloud(Canvas& canvas, int) {
  glow(canvas, {}, kFormat.origin_x, kFormat.origin_y, faded(kVapour(0.45), 0.7));
  paint_stardust(canvas);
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
