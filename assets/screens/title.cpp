#include "screens/title.h"

#include "paint/brush.h"
#include "paint/moon.h"
#include "paint/texture.h"
#include "screens/cloud.h"

namespace bake {
namespace {

constexpr Format kMoonMap{.width = 1024, .height = 512, .density = 1};

// Where a place on the map comes to lie on the moon's disc, once the title screen has turned the sphere
// by 220 degrees about x and 45 about y. The far side repeats the near one.
Point on_disc(Point on_map) {
  const double latitude = on_map.y / kMoonMap.height * kTurn / 2;
  const Point ring = polar(-on_map.x / kMoonMap.width * kTurn, std::sin(latitude));
  const Point yz = placed({{ring.y, std::cos(latitude)}}, {}, 1, -kTurn * 220 / 360).front();
  const Point zx = placed({{yz.y, ring.x}}, {}, 1, -kTurn * 45 / 360).front();
  return {zx.y, -yz.x};
}

// Grey, because the game tints it, and with its shading painted in, because the game does not light it.
void paint_moon_map(Canvas& canvas, int) {
  shade(canvas, [](Point on_map) {
    const Point at = on_disc(on_map);
    const double daylight = 0.42 + 0.72 * smoothstep(1.6, 0.45, length(at - Point{-0.42, -0.42}));
    const double rim = 0.42 * smoothstep(0.84, 1.02, length(at));
    return mix(kBlack, kWhite, banded((1.15 * moon_brightness(at) - 0.08) * daylight + rim, 32));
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
  add_title_cloud(atlas);
  atlas.add_sprite({.name = "spr_start_menu_scarlume_comma", .format = {200, 112, 100, 56, 1}}, paint_mark);
}

}  // namespace bake
