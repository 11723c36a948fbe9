/*
 * Draws the body, clothes and loose cloth of a tall fighter as outlines in named materials. Small
 * functions each return one part in its own coordinates, and costume gathers them for the rig.
 * Order matters within a drawing, since bands, folds and glints follow the piece they lie on. The
 * braid and the coat tails are streamers, which carry settings for their swing as well as a
 * drawing.
 */
#include "fighters/rig/anatomy.h"
#include "fighters/veyl/parts.h"

namespace bake::fighters::veyl {
namespace {

using enum Material;

// The first number of each girth row climbs from -4 at the hips to 20.5 at the neck, within the
// spine of 21.5, so keep the rows in that order. The belt lies over the narrow row at 6, and the
// coat's upper edge at 20.5 meets the last row.
Build tall_build() {
  return {.spine = 21.5,
          .neck = 3.4,
          .shoulders = 6.4,
          .hips = 2.7,
          .arm = 24,
          .hand = 3.5,
          .leg = 36.5,
          .girths = {{-4, 5, 3.6, 0},
                     {0, 5.6, 4.2, 0},
                     {6, 4.6, 3.5, 0.3},
                     {13, 6.6, 4.8, 0.8},
                     {17.4, 7.8, 4.2, 0.2},
                     {19.3, 5, 3, 0},
                     {20.5, 2.4, 2.2, 0}}};
}

Likeness likeness() {
  const Drawing face = {
      piece(hair,
            "-2.6,0.4! -5,-2.6 -6,-6.4! -8.4,-7.4! -5.8,-9.2! -7.2,-11.8! -3.4,-11.8! -3,-14! 0.6,-12.6 "
            "5,-12 3,-4",
            2.4),
      crease("-2,-5.6 -4,-6 -6.4,-6.4"),
      crease("-1,-8.6 -3.6,-9.4 -6.2,-9.2"),
      glint("-5,-10.8 -2,-10.6 1,-9.8"),
      piece(skin,
            "-1.8,-7.6 1,-10.6 5,-10 6.6,-7 6.7,-4.2 6.5,-2.2 5.6,0.6 4.2,2.9! 0.8,1.4 -1.8,-1 -3.4,-2.2 "
            "-3.8,-4.6 -2.4,-4.8",
            1),
      patch(trim, "-2,-12! 9,-12! 9,-2.6! 6,-2.6! 5,-1.5! 3.5,-2.5! 0,-2! -2,-4.5!"),
      stroke(trim, "-2.4,-5 0,-2! 3.5,-2.5! 5,-1.5! 6,-2.6! 8,-2.6", 0.5, Tone::shade),
      patch(cloth, "-2,-7.4! 1,-6 3.8,-4.9! 3.4,-4.4! -0.2,-4.4! -0.4,-3.4!"),
      patch(cloth, "4.7,-4.9! 7.4,-6.6! 7.4,-4.6! 5,-4.4!"),
      patch(cloth, "3.5,-7.6! 4.25,-9.2! 5,-7.6! 4.25,-6.2!"),
  };
  const Drawing crown = {
      piece(hair,
            "-2.4,-7.6! -1,-11 3,-13.4 6.4,-13 8.6,-10.6 9.4,-7 8.8,-2.6! 7.6,-6.4! 6.8,-8.8 5,-10.4! 3,-9.6 "
            "0.6,-8.6 -1,-6.4 -1.4,-2.6 -1,1.6! -2.6,-2.6",
            1.2),
      crease("5,-10.4 5.4,-12 6.4,-13"),
      glint("-1,-9 1.2,-11 4,-12", 1.1),
  };
  return {.under = face, .over = crown, .eye_height = 0.75, .masked = true};
}

Drawing high_collar() {
  return {
      piece(trousers, "-2,-5! 2.6,-5! 2.8,1.6! -2,1!", 1.4),
      piece(cloth, "-5.8,-6! -1.6,-4.4 2.4,-2! 2.6,2.2! -1,1.4 -4.2,0.6!", 1.4),
      stroke(accent, "-6.6,-5.9 -1.6,-4 3.4,-1.2", 1.1),
  };
}

Drawing coat() {
  return {
      outgrowth(trousers, "-9,-1! 9,-1! 27,-1! 27,5! -9,5!", 2, kNoLine),
      piece(cloth, "-9,3! 9,3! 27,3! 27,20.5! 9,20.5! -9,20.5!", 2.3),
      panel(accent, "-4.2,21! -2,12 -1.6,2! 2,2! 2.6,12 5,21!"),
      panel(trousers, "-3,21! -1,12 -0.6,2! 0.8,2! 1.4,12 3.6,21!"),
      stroke(accent, "-2.4,14.6 0,14.2 3,14.6", 1),
      stroke(accent, "-2.2,11.6 0,11.2 2.6,11.6", 1),
      stroke(accent, "-2,8.6 0,8.2 2.4,8.6", 1),
      fold("5,6 6,9 8.4,12.5", 1.3),
      crease("9,6 10,9 12,12"),
      crease("18,5 18,12 18,19"),
      fold("14,6 15,10 14,15", 1.3),
  };
}

Drawing belt() {
  return {piece(trousers, "-9,3.4! 9,3.4! 27,3.4! 27,6.2! 9,6.2! -9,6.2!", 0.9),
          panel(accent, "-1.8,3! 2.2,3! 2.2,6.6! -1.8,6.6!")};
}

// The cuff and the shoulder cap come after the sleeve because they cover its ends. Their accent
// bands reach past the edges, to 4.4 where the cap stops at 3.6, so that a band crosses the full
// width.
Drawing sleeve() {
  return {
      piece(cloth,
            "-1.9,0 -1.4,-2.8 2,-2.9 6.5,-2.4 10,-2 13,-2.3 18,-2! 18,2! 13,2.4 10,2.2 6,2.5 2,2.9 -1.2,2.8",
            1.5),
      crease("7.4,1 9,-0.4 9.6,-2"),
      crease("10.6,-2 11.6,-0.4 13.4,0.8"),
      fold("2,-0.6 4.6,0.2 7,0.2", 1),
      piece(trousers, "15.2,-3! 19.8,-1.9! 19.8,1.9! 14.6,3.2!", 1.1),
      panel(accent, "14,-4! 16.3,-4! 15.7,4! 13,4!"),
      piece(trousers, "-2.3,0 -1.5,-3.2 1,-3.6 3,-3.3! 3.9,0 3,3.3! 1,3.6 -1.5,3.2", 1.3),
      panel(accent, "2,-4.4! 2.9,0 2,4.4! 6,4.4! 6,-4.4!"),
  };
}

// The boot shaft starts at 10.4 while the upper leg runs on to 13, an overlap of 2.6 that leaves
// no gap between them.
Drawing booted_leg() {
  return {
      outgrowth(trousers, "-1.8,0 -1,-3.2 3,-3.8 7,-3.3 10,-2.6 13,-2.4! 13,2.6! 10,2.7 7,3.3 3,3.9 -1,3.4",
                1.9, 1),
      fold("2,-1.6 5,-0.8 8,1.2", 1.2),
      crease("7,2.4 8.6,1.2 9.6,-0.6"),
      piece(trousers, "10.4,-3.1! 13,-2.5 17,-1.9 20.5,-1.9! 20.5,1.9! 18,1.8 14.5,3 12,3.1!", 1.7),
      panel(accent, "9,-4! 10.9,-4! 12.9,4! 9,4!"),
      glint("13,-1.1 16,-0.9 19.4,-0.7", 1),
  };
}

Drawing boot() {
  return {
      piece(trousers,
            "-1.9,-1! 1.9,-1! 3,0.6 6,1.5 8.4,2.5! 7.4,3.1! 2,3.1! 0.4,2.5! 0.2,3.1! -2.2,3.1! -2.4,1.2", 1),
      panel(accent, "6.2,0! 10,0! 10,4! 5.6,4!"),
  };
}

Streamer braid() {
  Drawing plait = {piece(hair, "24,-1! 27,-2 30,-1.2 33,0.4! 29.5,1.6 26.5,1.8 24,1!", 0.9),
                   piece(cloth, "22.6,-1.2! 24.6,-1.2! 24.6,1.2! 22.6,1.2!", 0.6)};
  const Drawing lock = {piece(hair, "-0.6,-0.6 1.4,-1.7 3.6,-0.8 4.2,0.8 2,1.5 0,1", 0.9)};
  // Lays seven locks from the tip to the root. At i = 6 the lock sits at 18.9 with a thickness of
  // 0.88, at i = 5 at 15.75 with -0.925, and at i = 0 at 0 with 1.15. The minus sign on odd steps
  // mirrors the lock, which makes the strands alternate. A lock is 4.8 long and the spacing is
  // 3.15, so neighbours overlap.
  for (int i = 6; i >= 0; --i) {
    const double thickness = (1.15 - i * 0.045) * (i % 2 == 0 ? 1 : -1);
    plait = joined({plait, placed(lock, rigid_space({i * 3.15, 0}, 0, {1, thickness}))});
  }
  return {.root = Streamer::Root::head,
          .at = {-4.4, -4},
          .angle = 140,
          .length = 33,
          .stiffness = 0.25,
          .lightness = 1.1,
          .ripple = 0.75,
          .phase = 0.3,
          .drawing = plait};
}

// Seen from the inside, and so in shade.
Streamer coat_back() {
  return {
      .at = {-1.5, 5},
      .angle = 100,
      .length = 34,
      .stiffness = 0.2,
      .lightness = 0.7,
      .ripple = 1,
      .phase = 0.25,
      .drawing = {
          piece(cloth, "0,-3! 10,-5 21,-5.6 33,-4.6! 27,-2.6 21,0.2! 28,2.4 36,4.6! 22,5.6 10,4.6 0,2.6!", 7),
          crease("6,0.4 14,0.5 22,0.2"),
      }};
}

// Both skirts share one drawing. The near one lies on the near leg and the far one behind the
// legs, and their phases of 0 and 0.5 keep them from rippling in step.
Streamer coat_skirt(Side side) {
  const bool near = side == Side::near;
  return {.layer = near ? Layer::on_near_leg : Layer::behind_legs,
          .at = {near ? -1.8 : 0.4, 4.6},
          .outward = near ? 2.2 : -2.6,
          .length = 30,
          .stiffness = 0.25,
          .lightness = near ? 0.65 : 0.5,
          .ripple = 0.85,
          .phase = near ? 0 : 0.5,
          .rests_on = side,
          .drawing = {
              piece(cloth, "0,-2.8! 8,-3.6 18,-3.2 32,-1.6! 29,3 27,8! 18,6.6 8,5 0,2.6!", 2.4),
              fold("4,0.6 15,1.6 28,2.8", 1.9),
              crease("12,3 20,4.4 28,5.4"),
              glint("4,-0.9 11,-0.8 19,-0.3", 1),
              panel(accent, "0,-6! 0,-2.1! 8,-2.8 18,-2.4 29.8,-1! 27.8,3 25.6,9! 34,9! 34,-6! 16,-6!"),
          }};
}

}  // namespace

Costume costume() {
  return {.build = tall_build(),
          .heads = expressive_heads(likeness()),
          .collar = high_collar(),
          .trunk = coat(),
          .belt = belt(),
          .arm = sleeve(),
          .hands = common_hands(1),
          .leg = booted_leg(),
          .foot = boot(),
          .streamers = {coat_back(), braid(), coat_skirt(Side::far), coat_skirt(Side::near)}};
}

}  // namespace bake::fighters::veyl
