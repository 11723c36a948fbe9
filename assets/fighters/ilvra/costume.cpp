/*
 * Defines one fighter's looks as data: a build, and drawings made of materials, point lists and
 * widths. Each helper returns one part, and costume() puts them together for the painter to use on
 * every frame. Parts repeat each other's measurements where they meet, so a change to one outline
 * often calls for a change to its neighbour.
 */
#include "fighters/ilvra/parts.h"
#include "fighters/rig/anatomy.h"

namespace bake::fighters::ilvra {
namespace {

using enum Material;

// The rows of girths are kept in rising order of their first number, from -4 to 21, which is just
// past the end of the spine at 20.5.
Build broad_build() {
  return {.spine = 20.5,
          .neck = 2.4,
          .shoulders = 8.4,
          .hips = 4,
          .arm = 21.5,
          .hand = 5,
          .leg = 31.5,
          .girths = {{-4, 7.4, 5.4, 0},
                     {0, 8, 6, -0.2},
                     {6.5, 6.5, 4.9, 0.3},
                     {10.5, 7.8, 5.8, 0.5},
                     {13.2, 9.2, 7.2, 1.3},
                     {15, 9.6, 7, 1},
                     {17.4, 10, 5.6, 0},
                     {19.3, 6.4, 4, -0.2},
                     {21, 3, 2.6, 0}}};
}

// Both drawings use the same coordinates and are handed over separately, the face as the under
// part and the hair as the over part. The small skin and cloth pieces at the side of the head
// belong to the over part, along with the hair they overlap.
Likeness likeness() {
  const Drawing face = {
      piece(skin,
            "-4.5,-9 0,-11.5 5,-10.5 6.9,-7 6.9,-4.4 7,-2.4 5.9,0.5 3.9,2.4 0.4,1.4 -2.5,-0.7 -4.8,-3.5",
            1.1),
      glint("0,-2.2 1.4,-2 2.8,-2.2", 0.9),
      crease("4.2,-2.2 4.9,-1.8 5.8,-2.1", 0.55),
      stroke(mouth, "2.4,0.2 3.6,0.4 4.9,0.1", 0.7),
  };
  const Drawing crown = {
      piece(hair,
            "-3.8,-1.4! -5.9,-2.2 -6.3,-4! -7.6,-5.6 -7,-7.6! -7.6,-9.8 -5.8,-11.4! -5,-13.4 -2.6,-13.6! "
            "-0.6,-14.9 1.6,-14.1! 4,-14.4 5.4,-12.8! 7.5,-12 7.6,-10! 7.6,-8.4 5.8,-8.6! 4.2,-8.2 3,-9! "
            "1.2,-8.2 0,-8.6! -1.3,-7 -1.6,-4.4! -3,-4.6!",
            2.2),
      glint("-4.6,-10.4 -3.6,-11.8 -2,-11.6"),
      glint("-0.6,-12 0.6,-13 2,-12.4"),
      glint("3,-11 4.4,-11.8 5.6,-10.8"),
      glint("-2.2,-9 -1,-10.2 0.6,-10", 0.8),
      glint("-5.6,-6.6 -5,-8 -3.6,-8.2", 0.8),
      piece(cloth, "-3.2,-2 -4.3,-0.2 -3.2,1.2 -2.1,-0.2", 0.5),
      piece(skin, "-2.2,-4.6 -3.6,-5.2 -4.4,-3.8 -3.6,-2 -2.2,-1.7", 0.7),
      crease("-3.4,-4.4 -3.3,-3.2 -2.6,-2.6", 0.5),
  };
  return {.under = face, .over = crown};
}

// Asks for no line with kNoLine, where the arm passes a width of 0.4.
Drawing neck() {
  return {outgrowth(skin, "-2.8,-5.5! 3,-5.5! 3,-1 3.6,1.6 1.6,2.4 -1.6,1.2 -3.6,-0.2", 1.8, kNoLine),
          crease("-1.4,-2.6 0.2,-0.2 1.8,1.8", 0.45)};
}

// The main piece runs from -9 to 27 across and from -2.5 to 20.8 along the trunk, a little past
// the spine's 20.5. The panels at the neck go on to 21, so they leave no strip of cloth above
// them.
Drawing tunic() {
  return {
      piece(cloth, "-9,-2.5! 9,-2.5! 27,-2.5! 27,20.8! 9,20.8! -9,20.8!", 2.6),
      panel(accent, "-5.6,21! -3.4,16.6 0,14 3.4,16.6 6,21!"),
      panel(skin, "-4,21! -2.4,17.6 0,15.6 2.4,17.6 4.2,21!"),
      panel(skin, "6.8,19.4! 6,15.6 7,12.6 9,11.6 11,12.4 12.4,15.6 12,19.4!"),
      shadow("-9,11.6! -3,10.8 0,11.6! 3.4,10.6 7.6,12.4! 6,9.4 0,8.8 -9,9.6!"),
      crease("0.6,11.6 3.6,10.8 7,12.2"),
      crease("9,7 10,9 12,12"),
      fold("14,7 15,10 14.4,15", 1.5),
      crease("18,8 18,12 18,18"),
  };
}

// Spans the same -9 to 27 as the tunic, so the two have to be widened together.
Drawing sash() {
  return {piece(accent, "-9,2! 9,2! 27,2! 27,7.8! 9,7.6! -9,7.4!", 1.5), crease("-6,3.4 3,4.2 10,5.8 20,6"),
          fold("2,6.4 10,3.6 22,3.8", 1)};
}

// The skin reaches 16 and the glove begins at 12.4, so they overlap and no gap can open between
// them.
Drawing armoured_arm() {
  return {
      outgrowth(skin,
                "-3.1,0 -1.5,-3.6 2,-4.1 4.3,-3.2 7,-3.8 9.8,-2.5 12.5,-3 16,-2! 16,2! 12.5,3 10,2.7 6.5,3.6 "
                "4,3.4 0.5,3.9",
                1.8, 0.4),
      crease("2.4,2.8 4,0.6 4.4,-2.2", 0.5),
      fold("4.6,0.8 7,0.8 9.4,-0.8", 1.1),
      glint("-0.8,-1.2 1,-2.2 2.8,-1.8", 1.3),
      piece(glove, "13.4,-3.2! 14.4,-4.3! 19.6,-3.4! 20.2,0! 19.6,3.4! 14,4.4! 12.4,3.8! 13.6,0!", 1.9),
      crease("14.4,-4.3! 15.2,-1.4! 20,-1.1", 0.55),
      panel(cloth, "17.8,-6! 19,-6! 19,6! 17.8,6!"),
  };
}

// A diamond centred on 2.9, 0. All the hand drawings include it, so it sits in the same spot
// whichever grip is shown.
Mark sigil() {
  return patch(cloth, "1.3,0! 2.9,-1.8! 4.5,0! 2.9,1.8!", Tone::light);
}

// The three level creases, at -2.1, 0.3 and 2.6, divide the front into four nearly equal fingers.
// They run on to 11, beyond the glove's edge at 9.8.
Drawing clenched() {
  return {
      piece(glove, "-0.2,-3.4! 2,-5! 7.4,-5.2! 9.6,-3.4! 9.8,3! 7.8,5! 2,4.8! -0.2,3.4!", 2.2),
      shine("6.2,-4.6! 7.4,-4.6! 9,-3.2! 9,-2.6! 6.4,-2.6!"),
      crease("5.4,-6.2 5.8,0 5.4,6", 0.65),
      crease("5,-2.1 11,-2.1", 0.6),
      crease("5,0.3 11,0.3", 0.6),
      crease("5,2.6 11,2.6", 0.6),
      sigil(),
  };
}

// Starts at x -0.2 like the other hands, with almost the same height there, so that changing the
// grip does not shift the wrist.
Drawing flat_hand() {
  return {
      piece(glove,
            "-0.2,-3.2! 1.8,-5.4! 5.6,-5.8! 6.2,-3.4! 10.6,-3! 11.8,-1! 11.4,1.6! 9.6,3.8! 2,4.4! -0.2,3.2!",
            1.8),
      crease("2.4,-3 7,-3.4"),
      crease("5.6,-3.6 6,0 5.6,4.8", 0.6),
      crease("5.4,-1 12.6,-1", 0.6),
      crease("5.4,1.4 12.4,1.5", 0.6),
      sigil(),
  };
}

Drawing spread() {
  return {
      piece(glove,
            "-0.2,-3.2! 1.6,-6.2! 4.6,-7.8! 5.8,-6! 4.4,-3.8! 9.8,-5! 10.8,-2.8! 6.6,-1.4! 11.6,-1! "
            "11.6,1.4! 6.6,1.4! 10.4,3.2! 9.2,5.4! 2,4.2! -0.2,3.2!",
            1.5),
      crease("5.2,-4.4 5.8,0 5.2,5.4", 0.6),
      crease("5,-1.3 10,-1.7", 0.6),
      crease("5,1.3 10,2", 0.6),
      sigil(),
  };
}

// Open and claw share one drawing, so an edit to spread() changes both.
Hands stone_hands() {
  return {
      {Grip::fist, clenched()}, {Grip::open, spread()}, {Grip::claw, spread()}, {Grip::sign, flat_hand()}};
}

// The skin starts at 11 and the trousers end at 12.6, so they overlap by 1.6. The narrow cuff from
// 11.8 to 13.4 lies across the place where the trousers end.
Drawing sturdy_leg() {
  return {
      piece(skin, "11,-3.3! 15,-2.9 20.5,-2.2! 20.5,2.2! 18,2.5 14,4.2 11,3.6!", 1.6),
      piece(accent, "17,-2.8! 20.5,-2.5! 20.5,2.5! 17,3.1!", 1.1),
      crease("18.2,-3 19,3", 0.45),
      piece(trousers, "-2.2,0 -1,-4.6 3,-5.7 7,-5.2 10,-4.1 12.6,-3.9! 12.6,4.4! 10,4.4 7,5.6 3,6.1 -1,5",
            2.5),
      fold("2,-2.6 5.5,-1.6 8.6,1.4", 1.6),
      crease("5.6,3.6 8,2.2 9.6,0"),
      glint("4.6,-3.4 7.6,-3 10.2,-2.2", 1.1),
      piece(trousers, "11.8,-4.3! 13.4,-4.1! 13.4,4.7! 11.8,4.8!", 0.9),
  };
}

// The accent band goes from -2 to 4, past the foot's -1 and 3.1, and so wraps it from edge to
// edge.
Drawing wrapped_foot() {
  return {
      piece(skin, "-2,-1! 2,-1! 3.4,0.3 6.4,1.1 7.9,2.2 7.6,3.1! -2.6,3.1! -2.9,1.4", 0.9),
      panel(accent, "1,-2! 4.8,0! 4.2,4! 0.6,4!"),
  };
}

// The strip is drawn 21 long and stretched to the length asked for, while its width stays as
// drawn. For 17 the scale is about 0.81 and the lightness 1; for 23 they are about 1.1 and 1.35,
// so the longer end is also the lighter one.
Streamer sash_end(double length, double phase) {
  const Drawing strip = {piece(accent, "0,-1.2! 6,-2.2 14,-2.7 21,-2.6! 18.6,2.6! 13,2.4 6,2 0,1.2!", 1.4),
                         fold("2,0 8,0.3 15,-0.2", 1), panel(cloth, "17.4,-4! 18.8,-4! 16.2,4! 14.8,4!")};
  return {.at = {-5, 5.4},
          .outward = 2.5,
          .angle = 160,
          .length = length,
          .stiffness = 0.4,
          .lightness = length / 17,
          .phase = phase,
          .drawing = placed(strip, rigid_space({}, 0, {length / 21, 1}))};
}

// The side decides the layer, the sign of the outward offset and the leg it rests on. These must
// agree, or the cloth would follow one leg and be layered with the other.
Streamer tunic_skirt(Side side) {
  const bool near = side == Side::near;
  return {.layer = near ? Layer::on_near_leg : Layer::on_far_leg,
          .at = {0, 4},
          .outward = near ? 2.6 : -2.6,
          .length = 13,
          .stiffness = 0.5,
          .lightness = 0.25,
          .ripple = 0.35,
          .rests_on = side,
          .drawing = {
              piece(cloth, "0,-4.2! 5,-5.4 13,-5.6! 13,0 12,6.4! 5,5.8 0,4.2!", 2.1),
              fold("1,0.4 4.5,0.8 9,1.6", 1.3),
              crease("1,-1.8 4,-2.4 7,-2.4", 0.5),
              patch(trousers,
                    "11.4,-7! 9.6,-4.6! 11.4,-2.6! 9.6,-0.4! 11.2,1.8! 9.2,3.6! 10.6,6.4! 11.8,7! 12,-7!"),
          }};
}

}  // namespace

// All heads come from the one likeness, so a change to the face or hair reaches every expression.
// The two sash ends differ in length and phase, which keeps them from being copies of each other,
// and the skirt needs one streamer for each leg.
Costume costume() {
  return {.build = broad_build(),
          .heads = expressive_heads(likeness()),
          .collar = neck(),
          .trunk = tunic(),
          .belt = sash(),
          .arm = armoured_arm(),
          .hands = stone_hands(),
          .leg = sturdy_leg(),
          .foot = wrapped_foot(),
          .streamers = {sash_end(17, 0.4), sash_end(23, 0), tunic_skirt(Side::far), tunic_skirt(Side::near)}};
}

}  // namespace bake::fighters::ilvra
