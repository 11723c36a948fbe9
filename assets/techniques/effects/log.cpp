// The log that takes the blow for a fighter who escapes.

#include "paint/brush.h"
#include "paint/noise.h"
#include "techniques/effects/effects.h"

namespace bake {
namespace {

// Paints one still picture of a log in layers, back to front: twig, trunk, cut end, then charm,
// each covering part of what came before. The layers share one set of coordinates, with y growing
// downwards and the cut end centred on the trunk's top edge at -15, so a change to the trunk's
// outline means moving the other parts with it.
constexpr Color kOutline = rgb(0x2a1810);
constexpr Color kBark = rgb(0x86542c);
constexpr Color kBarkShade = rgb(0x5c381e);
constexpr Color kBarkLight = rgb(0xac7640);
constexpr Color kWood = rgb(0xecc88c);
constexpr Color kGrain = rgb(0xbc8c50);

// The stroke goes first, so that the fill hides whatever part of it falls inside the shape and
// only the outer rim shows.
void outlined(Canvas& canvas, const Path& outline, Color color) {
  stroke_around(canvas, outline, 1.6, kOutline);
  fill(canvas, outline, color);
}

void paint_twig(Canvas& canvas) {
  // The twig starts at x = 7, inside the trunk's edge at about 9, so the trunk painted after it
  // hides the joint.
  outlined(canvas, tapered(curve({{7, -3}, {12, -7}, {14.5, -12}}), 5, 2.6), kBark);
  const Path rib = curve({{14.5, -12}, {17.5, -16.5}, {22, -18}});
  outlined(canvas, spindle(rib, 4.6), rgb(0x68b040));
  fill(canvas, spindle(rib, 0.9), rgb(0x38782c));
}

void paint_trunk(Canvas& canvas) {
  const Path trunk = loop({{-9.5, -15},
                           {-9.5, -15},
                           {9.5, -15},
                           {9.5, -15},
                           {9, -2},
                           {10.3, 14},
                           {10.3, 14},
                           {0, 17},
                           {-10.3, 14},
                           {-10.3, 14},
                           {-9.2, 1}});
  outlined(canvas, trunk, kBark);
  const Saved saved(canvas);
  // The bands of shade and light run past the outline, and the clip trims them.
  clip(canvas, trunk);
  fill(canvas, tapered(curve({{9, -16}, {8, 0}, {9, 18}}), 9, 11), kBarkShade);
  fill(canvas, spindle(curve({{-6, -18}, {-5.5, 0}, {-6.5, 18}}), 3.6), kBarkLight);
  Random random(5);
  for (int i = 0; i < 14; ++i) {
    // Two rows of seven: i = 9 is column 2 of the lower row, at x = -8.5 + 5.6 = -2.9 and y = 4
    // before the random shift.
    const Point top{-8.5 + i % 7 * 2.8 + random.spread(0.6), (i < 7 ? -13 : 4) + random.spread(3)};
    const Path furrow =
        curve({top, top + Point{random.spread(0.9), 5}, top + Point{0, random.between(9, 13)}});
    fill(canvas, spindle(furrow, 0.9), faded(kOutline, 0.7));
  }
}

void paint_cut_end(Canvas& canvas) {
  constexpr Point kHeart{0, -15};
  outlined(canvas, ellipse(kHeart, 9.5, 3.8), kBarkLight);
  fill(canvas, ellipse(kHeart, 8.3, 3.1), kWood);
  for (const double ring : {5.8, 3.2, 0.8})
    stroke_around(canvas, ellipse(kHeart, ring, ring * 0.36), 0.55, kGrain);
  fill(canvas, tapered({kHeart + Point{5, 2.8}, kHeart}, 1.2, 0), kBarkShade);
}

// A straw rope with a paper charm tucked into it.
void paint_charm(Canvas& canvas) {
  constexpr Color kRed = rgb(0xc02c24);
  outlined(canvas, {{-4.5, 0}, {2, 0}, {3, 12}, {-0.5, 10.5}, {-4, 12.5}}, rgb(0xf8f0dc));
  stroke_around(canvas, {{-0.9, 3.2}, {1.1, 6.1}, {-0.7, 9}, {-2.9, 6.2}}, 0.7, kRed);
  fill(canvas, circle({-0.85, 6.1}, 0.6), kRed);
  const Path rope = curve({{-9.4, -2.4}, {0, 0.2}, {9.2, -2.4}});
  // Painted after the paper, the rope covers its top edge. The narrower straw stroke leaves a dark
  // rim of 0.7 on either side.
  stroke(canvas, rope, 4.2, kOutline);
  stroke(canvas, rope, 2.8, rgb(0xe0bc68));
  for (int i = 0; i < 8; ++i) {
    const Point twist = along(rope, (i + 0.5) / 8);
    stroke(canvas, {twist + Point{0.8, -1.1}, twist + Point{-0.8, 1.1}}, 0.6, rgb(0x98702c));
  }
}

void paint_log(Canvas& canvas, int) {
  paint_twig(canvas);
  paint_trunk(canvas);
  paint_cut_end(canvas);
  paint_charm(canvas);
}

}  // namespace

Picture substitution_log() {
  // The mask ends above the foot, so that no gap opens under the log however it is tilted.
  return {"spr_sfx_mirrow_no_jutsu", {}, 1, around(26), paint_log, {{{32, -15}}}, {}, Mask{-10, -16, 9, 14}};
}

}  // namespace bake
