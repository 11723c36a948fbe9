#include "screens/icon.h"

#include "interface/look.h"
#include "paint/moon.h"
#include "paint/ramp.h"

namespace bake {
namespace {

constexpr Color kSaffron = rgb(0xf5a623);
constexpr Color kSaffronShade = rgb(0xc4661a);

void paint_red_moon(Canvas& canvas) {
  constexpr Point kCentre{128, 116};
  constexpr double kRadius = 94;
  constexpr Ramp red{0x3a0612, 0x8a1020, 0xe0302a, 0xff7a48};
  glow(canvas, kCentre, 170, 170, rgb(0xff2a1a));
  const Saved saved(canvas);
  clip(canvas, circle(kCentre, kRadius));
  shade(canvas, [&](Point at) { return red(moon_brightness((at - kCentre) * (1 / kRadius))); });
}

void paint_masked_head(Canvas& canvas) {
  const Path shoulders = curve({{30, 260}, {52, 216}, {104, 192}, {168, 192}, {214, 216}, {234, 260}});
  const Path head =
      loop({{134, 66}, {172, 82}, {183, 122}, {172, 164}, {140, 192}, {102, 172}, {85, 124}, {96, 82}});
  const Path topknot{{118, 74}, {106, 56}, {74, 58},  {92, 42}, {72, 30},
                     {104, 28}, {100, 15}, {128, 34}, {140, 70}};
  look::paint_inlay(canvas, {shoulders, head, topknot}, 2, rgb(0x151530));
  fill(canvas, spindle(curve({{138, 68}, {169, 84}, {180, 122}, {171, 160}}), 7), rgb(0x3d4a86));
  stroke(canvas, {{115, 65}, {134, 58}}, 7, kSaffron);
  fill(canvas, loop({{98, 112}, {140, 118}, {180, 108}, {177, 138}, {143, 138}, {103, 142}}), rgb(0xe8b184));
  for (const double side : {-1.0, 1.0}) {
    const auto on_face = [&](const Path& path) { return placed(stretched(path, side, 1), {141, 128}); };
    look::paint_inlay(canvas, {on_face({{9, 3}, {31, -6}, {26, 4}, {17, 6}})}, 1.6, kWhite);
    fill(canvas, on_face(circle({18, 1.5}, 4.2)), look::kOutline);
    fill(canvas, on_face({{4, 1}, {6, -8}, {37, -18}, {35, -9}}), look::kOutline);
  }
}

void paint_scarf(Canvas& canvas) {
  const Path tail = curve({{100, 184}, {68, 168}, {42, 176}, {14, 150}});
  const Path collar = curve({{96, 178}, {116, 196}, {150, 200}, {176, 184}});
  look::paint_inlay(canvas, {tapered(tail, 26, 8)}, 3, kSaffronShade);
  look::paint_inlay(canvas, {tapered(collar, 34, 28)}, 3, kSaffron);
  fill(canvas, placed(spindle(collar, 8), {0, 5}), kSaffronShade);
}

void paint_icon(Canvas& canvas, int) {
  const Path tile = rounded_rectangle(7, 7, 242, 242, 48);
  {
    const Saved saved(canvas);
    clip(canvas, tile);
    wash(canvas, look::kLacquer);
    paint_red_moon(canvas);
    paint_masked_head(canvas);
    paint_scarf(canvas);
  }
  // Reaches the picture's edge on all four sides, so that nothing is trimmed from its 256 texels.
  stroke_around(canvas, tile, 14, look::kOutline);
  stroke_around(canvas, tile, 7, look::gilt(0, 256));
}

}  // namespace

void add_application_icon(Atlas& atlas) {
  atlas.add_sprite({.name = "spr_icon", .format = {.width = 256, .height = 256, .density = 1}}, paint_icon);
}

}  // namespace bake
