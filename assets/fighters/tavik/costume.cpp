/*
 * Builds Tavik's costume from outlines written as text, each in the space where the skeleton will
 * place it. Trunk drawings go round the body in tens of degrees and up it by girth height, limb
 * drawings run from 0 at the root to 20 at the end, and the head, collar and foot use plain units.
 * The builders keep no state; costume() gathers their results, and the rig decides later which
 * part covers which.
 */
#include "fighters/rig/anatomy.h"
#include "fighters/tavik/parts.h"

namespace bake::fighters::tavik {
namespace {

using enum Material;

Build wiry_build() {
  return {.spine = 20,
          .neck = 2.6,
          .shoulders = 6,
          .hips = 3,
          .arm = 21,
          .hand = 3.5,
          .leg = 32.5,
          .girths = {{-4, 5.6, 4, 0},
                     {0, 6.2, 4.6, 0},
                     {6, 5, 3.8, 0.2},
                     {13, 6.9, 5, 0.7},
                     {17, 7.4, 4.4, 0.2},
                     {19.3, 4.6, 3, 0},
                     {20.5, 2.4, 2.2, 0}}};
}

Likeness likeness() {
  const Drawing face = {
      piece(skin,
            "-4.5,-9 0,-11.5 5,-10.5 6.8,-7 6.8,-4.2 6.8,-2.4 5.8,0.3 4,2.5! 0.4,1.4 -2.4,-0.8 -4.8,-3.5",
            1.1),
      fold("4.3,-3.6 4.5,-2.3 5.4,-1.8", 0.8),
  };
  const Drawing crown = {
      piece(accent, "-6.2,-11.8! -5.2,-14.4! -2.2,-13.6! -3,-10.6!", 0.8),
      piece(hair,
            "-3.4,-1.2! -6.4,-0.6! -5.6,-3! -7.8,-4! -6.7,-6 -6.4,-9.4 -3.6,-12.4 0.4,-13.2! 2.4,-15.2! "
            "3.2,-13! 7.6,-13.6! 6.6,-11.8! 8.8,-10 10,-6.6! 7,-8.8! 4.8,-5.6! 3.9,-9.4! 1.8,-7.6! 0.8,-9.6! "
            "-1.2,-7.4 -1.3,-2.2! -2.8,-5.2!",
            2.2),
      shine("-4,-9.6! -1.6,-11.6 2,-12! 1,-10.8! -0.2,-11! -1.4,-9.8! -2.2,-10.4!"),
      glint("3.6,-11.8 6,-10.8 7.8,-8.6", 1.2),
      crease("-2,-6.5 -3.6,-8.6 -4.4,-11.6"),
      crease("3.9,-9 3.4,-11 2.6,-12.8"),
      piece(skin, "-2.2,-4.6 -3.6,-5.3 -4.4,-3.8 -3.6,-1.9 -2.2,-1.6", 0.7),
      crease("-3.4,-4.4 -3.3,-3.2 -2.6,-2.6", 0.5),
  };
  return {.under = face, .over = crown};
}

Drawing scarf_coil() {
  return {
      piece(accent, "-5.6,-3.6 -2,-3.4 2,-2.2 5.2,-2.2 6.2,0.4 4.6,3.4 0.8,3.8 -3.8,1.8 -6.4,-0.8", 1.3),
      crease("-5.4,-1.8 -1,0.4 3,0.9 6,-0.4"),
      fold("-3,0.8 1,2.4 4.6,2", 0.9),
  };
}

// The outline runs from -9 to 27, which is one full turn from the far flank back to it, so no gap
// opens whichever way the trunk twists.
Drawing wrap() {
  return {
      piece(cloth, "-9,-2.5! 9,-2.5! 27,-2.5! 27,20.5! 9,20.5! -9,20.5!", 2.4),
      panel(skin, "-4,21! 0,12.4! 4,21!"),
      panel(skin, "6,19.4! 5.6,15.6 7,12.4 9,11.6 11,12.4 12.4,15.6 12,19.4!"),
      panel(trim, "3,20! 4.8,20! 0.6,10.6 -3.4,5! -5.6,5! -0.8,11.4"),
      fold("3,5 4,8 6.6,11.5", 1.4),
      crease("1,5.5 2,8 3.6,10.4"),
      crease("8,5 9,8 11.5,11"),
      fold("14,5 15,9 14.4,14", 1.4),
      crease("18,6 18,12 18,18"),
  };
}

Drawing belt() {
  return {piece(hair, "-9,2.8! 9,2.8! 27,2.8! 27,6.2! 9,6.2! -9,6.2!", 1.1),
          crease("-6,3.6 4,4.4 12,5 24,4.2", 0.5), panel(trim, "-1.6,2! 1.6,2! 1.6,7! -1.6,7!")};
}

// The binding starts at x 13 to keep clear of the elbow: the rig turns the drawing from upper arm
// to forearm between 8.6 and 11.4.
Drawing bound_arm() {
  return {
      outgrowth(skin,
                "-2.3,0 -1,-2.6 2.2,-3 4.4,-2.2 7,-2.5 9.8,-1.6 12.5,-2.2 16,-1.8 20.3,-1.3! 20.3,1.3! "
                "16,1.8 12.5,2.2 10,1.8 6.5,2.4 4,2.4 0.5,2.8",
                1.4, 0.6),
      crease("2.8,2 4.2,0.4 4.6,-1.4", 0.45),
      fold("4.6,0.6 7,0.5 9.4,-0.6", 0.9),
      piece(trim, "13,-2.4! 16,-2.1 20.4,-1.6! 20.4,1.6! 16,2.1 13,2.4!", 1.2),
      crease("14.4,-2.8 15.6,2.8", 0.45),
      crease("17.4,-2.6 16.6,2.6", 0.45),
      crease("18.4,-2.4 19.2,2.4", 0.45),
  };
}

// The trousers end near x 14, below the knee at 10, and overlap the shin wrapping that starts at
// 12.5, so no gap shows between them.
Drawing baggy_leg() {
  return {
      piece(trim, "12.5,-2.5! 16,-2.1 20.5,-1.8! 20.5,1.8! 17,2.1 12.5,3.1!", 1.3),
      crease("15.2,-3 16.2,3", 0.45),
      crease("17.6,-3 16.8,3", 0.45),
      crease("18.4,-3 19.3,3", 0.45),
      piece(trousers,
            "-2,0 -1,-3.6 3,-4.5 7,-4.4 10,-3.6 12.4,-3.9 13.9,-2.8! 14.3,0 13.9,3.3! 12.6,4.6 10,4 7,4.9 "
            "3,4.9 -1,3.8",
            2.4),
      fold("2,-2.4 5.5,-1.4 8.6,1.6", 1.6),
      crease("5,3.4 7.6,2.2 9.6,0.2"),
      crease("10.8,3.6 12.4,2 13.9,1.4"),
      crease("11.4,-2.2 12.8,-1.6 14,-0.6"),
      glint("5,-2.9 8,-2.6 10.6,-2", 1.1),
  };
}

Drawing sandal() {
  return {
      piece(trousers, "-1.8,-1! 1.8,-1! 3,0.5 6,1.4 7.4,2.4 7,3.1! -2.3,3.1! -2.6,1.4", 0.9),
      panel(skin, "4.6,0! 9,0! 9,2.4! 4.2,2.4!"),
      patch(hair, "-4,2.4! 9,2.4! 9,4! -4,4!"),
  };
}

// The strip is drawn 32 long and then scaled along x alone, which keeps its width: a length of 25
// gives a factor of 0.78, and 39 gives 1.22.
Streamer scarf_end(double length, double phase, double lightness) {
  const Drawing strip = {
      piece(accent,
            "0,-1.5! 6,-2.3 12,-1.5 19,-2.7 26,-2.8 32,-2.6! 29,-0.4! 31,2.4! 25,2.6 19,2.2 12,1.2 6,2.1 "
            "0,1.5!",
            1.3),
      shadow("9,2.4! 12.5,-2! 14.5,-2.4! 12,2.4!"),
      fold("15,0.8 21,0 27,0.4", 0.9),
      crease("1,0 4,0.3 8,-0.2", 0.5),
  };
  return {.at = {-4.5, 20.5},
          .angle = 165,
          .length = length,
          .stiffness = 0.3,
          .lightness = lightness,
          .phase = phase,
          .drawing = placed(strip, rigid_space({}, 0, {length / 32, 1}))};
}

// Starts inside the accent piece that likeness() puts on the back of the crown, so the two have to
// be moved together.
Streamer topknot() {
  return {.root = Streamer::Root::head,
          .at = {-4, -13.2},
          .angle = -118,
          .length = 11,
          .stiffness = 1.5,
          .ripple = 0.6,
          .drawing = {
              piece(hair, "0,-1.2! 3,-2.2 6,-3 8.6,-4! 7.4,-1.6! 11.5,-0.6! 8.4,1! 10,3! 6,2.9 3,2.6 0,1.2!",
                    1.3),
              crease("1,0 4,-0.3 7.6,-1.4", 0.45),
              glint("2,1.2 5,1.6 8,1.8", 0.9),
          }};
}

// The far hem is painted after the far leg but before the trunk, and dimmed. The near one follows
// the near leg, and the belt then goes over it unless the knee is drawn up.
Streamer hem(Side side) {
  const bool near = side == Side::near;
  return {.layer = near ? Layer::on_near_leg : Layer::on_far_leg,
          .at = {0, 4.4},
          .outward = near ? 2.0 : -2.0,
          .length = 12,
          .stiffness = 0.5,
          .lightness = 0.3,
          .ripple = 0.4,
          .rests_on = side,
          .drawing = {
              piece(cloth, "0,-3.2! 5,-4.4 12.5,-4.8! 11.6,0 10.4,5.4! 5,4.8 0,3.4!", 1.8),
              panel(trim, "11,-7! 10,0 8.8,7! 14,7! 14,-7!"),
              fold("1,0 4.5,0.4 8.6,1.4", 1.2),
              crease("1,-1.4 4,-2 7,-2", 0.5),
          }};
}

}  // namespace

Costume costume() {
  // Streamers that share a layer are painted in list order, so the shorter scarf end goes under
  // the longer one. Heads and hands need an entry for every face and grip that a pose uses, since
  // the rig looks them up with at().
  return {.build = wiry_build(),
          .heads = expressive_heads(likeness()),
          .collar = scarf_coil(),
          .trunk = wrap(),
          .belt = belt(),
          .arm = bound_arm(),
          .hands = common_hands(1.05),
          .leg = baggy_leg(),
          .foot = sandal(),
          .streamers = {scarf_end(25, 0.35, 1.1), scarf_end(39, 0, 2.2), topknot(), hem(Side::far),
                        hem(Side::near)}};
}

}  // namespace bake::fighters::tavik
