#include "screens/title.h"

#include "paint/brush.h"
#include "paint/moon.h"
#include "paint/ramp.h"
#include "paint/texture.h"

namespace bake {
namespace {

constexpr Format kMoonMap{.width = 1024, .height = 512, .density = 1};
constexpr Format kCloud{960, 400, 480, 200, 1};

// Grey, because the game tints it.
void paint_moon_map(Canvas& canvas, int) {
  shade(canvas, [](Point at) {
    const double longitude = at.x / kMoonMap.width * kTurn;
    const double latitude = (at.y / kMoonMap.height - 0.5) * kTurn / 2;
    return mix(kBlack, kWhite, banded(moon_brightness(longitude, latitude), 16));
  });
}

double cloud_thickness(Point at) {
  const double curl = fractal_noise(at.x / 150, at.y / 90, 3, 2);
  const double billow = fractal_noise(at.x / 170 + 0.35 * curl, at.y / 52 + 0.45 * curl, 12, 5);
  const double from_centre = std::hypot(at.x / kCloud.origin_x, at.y / kCloud.origin_y);
  return 0.72 - 1.25 * from_centre + 0.6 * billow * smoothstep(1, 0.7, from_centre);
}

// Shown faintly and often upside down, so it is bright, and lit along its rims with no heavy underside.
void paint_cloud(Canvas& canvas, int) {
  constexpr Ramp vapour{0x3b2c58, 0x7d4468, 0xd8626a, 0xffc2ae};
  shade(canvas, [&](Point at) {
    const double thickness = cloud_thickness(at);
    const double relief = thickness - cloud_thickness(at + Point{7, -9});
    const double tone = 0.52 + 2.1 * relief - 0.3 * thickness;
    return faded(vapour(banded(tone, 6)), banded(smoothstep(-0.12, 0.3, thickness), 4));
  });
}

// A split shard. It is shown at less than a fifth of this size, where a hard edge would break up.
void paint_mark(Canvas& canvas, int) {
  layer(canvas, 2, 1, [](Canvas& sheet) {
    fill(sheet, {{92, -6}, {4, -46}, {-38, -26}, {-90, -34}, {-52, -4}}, kBlack);
    fill(sheet, {{62, 8}, {-44, 9}, {-70, 36}, {-24, 30}, {6, 42}}, kBlack);
  });
}

}  // namespace

void add_title_pictures(Atlas& atlas) {
  atlas.add_sprite({.name = "spr_start_menu_moon", .format = kMoonMap}, paint_moon_map);
  atlas.add_sprite({.name = "spr_start_menu_cloud", .format = kCloud}, paint_cloud);
  atlas.add_sprite({.name = "spr_start_menu_scarlume_comma", .format = {200, 112, 100, 56, 1}}, paint_mark);
}

}  // namespace bake
