/*
 * Paints a 256-texel application icon: a red moon and a portrait on a rounded lacquer tile. The
 * layers go down from back to front inside one clip, and the rim is stroked once that clip is
 * lifted, because it has to straddle the tile's edge.
 */
#include "screens/icon.h"

#include "fighters/paint/print.h"
#include "fighters/tavik/tavik.h"
#include "interface/look.h"
#include "paint/moon.h"
#include "paint/ramp.h"

namespace bake {
namespace {

void paint_red_moon(Canvas& canvas) {
  constexpr Point kCentre{160, 112};
  constexpr double kRadius = 104;
  constexpr Ramp red{0x3a0612, 0x8a1020, 0xe0302a, 0xff7a48};
  glow(canvas, kCentre, 170, 170, rgb(0xff2a1a));
  const Saved saved(canvas);
  // Set after the glow, so the glow spreads past the disc while the shading stays within it.
  clip(canvas, circle(kCentre, kRadius));
  // Scales the disc to a radius of 1: a point 52 units right of the centre is looked up at 0.5.
  shade(canvas, [&](Point at) { return red(moon_brightness((at - kCentre) * (1 / kRadius))); });
}

// His portrait, printed as large as the tile.
void paint_tavik(Canvas& canvas) {
  constexpr Format kLarge{.width = 52, .height = 52, .origin_x = 1, .origin_y = 3, .density = 10};
  const fighters::Character tavik = fighters::tavik::character();
  fighters::Plate plate(kLarge);
  draw(plate, tavik.portraits.calm, std::identity{});
  Canvas portrait(kLarge);
  print(plate, tavik.palette, portrait.image());
  draw_image(canvas, portrait.image(), {0, 12}, 2.15);
}

void paint_icon(Canvas& canvas, int) {
  const Path tile = rounded_rectangle(7, 7, 242, 242, 48);
  {
    const Saved saved(canvas);
    clip(canvas, tile);
    wash(canvas, look::kLacquer);
    paint_red_moon(canvas);
    paint_tavik(canvas);
  }
  // Reaches the picture's edge on all four sides, so that nothing is trimmed from its 256 texels.
  stroke_around(canvas, tile, 14, look::kOutline);
  // Half as wide as the stroke beneath, which leaves 3.5 units of outline on either side.
  stroke_around(canvas, tile, 7, look::gilt(0, 256));
}

}  // namespace

void add_application_icon(Atlas& atlas) {
  atlas.add_sprite({.name = "spr_icon", .format = {.width = 256, .height = 256, .density = 1}}, paint_icon);
}

}  // namespace bake
