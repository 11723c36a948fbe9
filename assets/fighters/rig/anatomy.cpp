/*
 * Makes the hands and heads that fighters have in common. A head is stacked from back to front:
 * the fighter's own under drawing, then eyes, brows and lips chosen by the face, then the over
 * drawing, which can cover them. Heights grow downward, and the near eye has the smaller x.
 */
#include "fighters/rig/anatomy.h"

namespace bake::fighters {
namespace {

using enum Material;

constexpr double kEyeLine = -4;

// Edges of the eyes lie on whole texels, which keeps them sharp while the head is upright.
Drawing open_eyes() {
  // Later patches lie over earlier ones: white, iris, pupil and lid, first for the near eye and
  // then for the far one. Each pupil stops half a unit above the foot of its iris, so move the two
  // together or the strip of colour below changes.
  return {
      patch(white, "-0.2,-5.3! 3,-4.8! 3,-3! 0.6,-3! 0,-3.8"),
      patch(iris, "1.5,-5! 3,-5! 3,-3! 1.5,-3!"),
      patch(ink, "2,-5! 3,-5! 3,-3.5! 2,-3.5!"),
      patch(ink, "-1.1,-5.6! 1,-5.6! 3.3,-5.1! 3.3,-4.5! 1,-5! 0,-5! -0.1,-3.9!"),
      patch(white, "5,-4.8! 6.6,-5.2! 6.4,-3! 5,-3!"),
      patch(iris, "5.5,-5! 6.5,-5! 6.5,-3! 5.5,-3!"),
      patch(ink, "5.5,-5! 6.5,-5! 6.5,-3.5! 5.5,-3.5!"),
      patch(ink, "4.9,-5.1! 7,-5.6! 7,-5! 4.9,-4.5!"),
  };
}

Drawing glaring_eyes() {
  // The lids drop toward the nose on both sides. The far eye has no iris, only white, pupil and
  // lid.
  return {
      patch(white, "-0.2,-5.4! 3.2,-4.2! 3,-3! 0.4,-3!"),
      patch(iris, "1.5,-4.8! 2.5,-4.5! 2.5,-3! 1.5,-3!"),
      patch(ink, "2,-4.6! 2.5,-4.5! 2.5,-3.5! 2,-3.5!"),
      patch(ink, "-1,-6.2! 3.6,-4.7! 3.5,-3.8! 0,-5.1! 0,-3.8!"),
      patch(white, "5,-4.2! 6.6,-5! 6.4,-3! 5,-3!"),
      patch(ink, "5.5,-4.6! 6,-4.8! 6,-3.3! 5.5,-3.3!"),
      patch(ink, "4.8,-4.7! 7,-5.8! 7,-5! 4.8,-3.9!"),
  };
}

Drawing closed_eyes() {
  return {stroke(ink, "-0.7,-4.4 1.2,-3.7 3.3,-4", 0.8), stroke(ink, "4.7,-4 5.8,-3.8 7,-4.3", 0.8)};
}

Drawing screwed_up_eyes() {
  // Each stroke doubles back at a sharp corner that points to the nose.
  return {stroke(ink, "-0.6,-5.4 3.1,-4! -0.4,-3.2", 0.95), stroke(ink, "7,-5.3 4.9,-4! 6.8,-3.3", 0.85)};
}

Drawing eyes(Face face) {
  if (face == Face::pain) return screwed_up_eyes();
  if (face == Face::shout) return glaring_eyes();
  // Calm, stern and grin end up with open eyes.
  return face == Face::focus || face == Face::out ? closed_eyes() : open_eyes();
}

Drawing brows(Face face) {
  const auto pair = [](std::string_view near, std::string_view far) {
    return Drawing{stroke(hair, near, 0.95, Tone::line), stroke(hair, far, 0.85, Tone::line)};
  };
  if (face == Face::calm || face == Face::grin)
    return pair("-1,-6.8 1,-7.1 3.6,-6.4", "4.6,-6.4 5.8,-7 7,-6.9");
  if (face == Face::pain || face == Face::out)
    return pair("-0.8,-6 1.6,-6.2 3.6,-7.1", "4.6,-7.1 5.6,-6.3 7,-6");
  // Stern, shout and focus come here: the inner ends drop to -5.3, where pain and out lift them to
  // -7.1.
  return pair("-1,-7.3 1.4,-6.6 3.8,-5.3", "4.5,-5.3 5.8,-6.4 7,-7");
}

Drawing lips(Face face) {
  switch (face) {
    case Face::shout:
      return {patch(ink, "1.5,1.1! 2,-0.6 3,-1.3 5.1,-1.2! 4.8,1.4! 3,1.5"),
              patch(white, "2.6,-1! 4.6,-1! 4.6,-0.5! 2.5,-0.5!"), patch(mouth, "2,1! 2.8,0.4 4.1,1!")};
    case Face::pain:
      return {patch(ink, "1.4,0.8! 2.2,-1 5.2,-1! 4.9,0.7!"),
              patch(white, "2,0.1! 2.5,-0.5! 4.6,-0.5! 4.5,0.1!")};
    case Face::grin:
      return {patch(ink, "1,-1.4! 5.3,-1! 4.4,0.6 2.4,0.5"),
              patch(white, "1.9,-0.8! 4.8,-0.6! 4.4,0! 2.5,0!")};
    case Face::out:
      return {patch(ink, "2.6,-0.5 4.4,-0.6 4.2,0.6 2.9,0.6")};
    case Face::calm:
      return {crease("1.9,-0.6 3.2,-0.2 4.9,-0.3", 0.65)};
    // Stern and focus share this mouth.
    default:
      return {crease("2,0.1 3.3,-0.3 4.9,-0.2", 0.7)};
  }
}

Hands slight_hands() {
  // Every outline begins and ends at x -0.3, some 1.3 above and below the origin, so a hand can
  // change its grip without its base shifting. A new grip has to keep to this.
  return {
      {Grip::fist,
       {piece(glove, "-0.3,-1.4 1.4,-2.2 4.4,-2.4! 5.2,-1.4 5.2,1.4 4.5,2.2! 1.5,2 -0.3,1.3", 1),
        crease("1,-0.8 3,-0.5 3.6,-2.6", 0.6), crease("2.9,0 5.8,-0.3"), crease("2.9,1.1 5.8,1.1")}},
      {Grip::open,
       {piece(glove,
              "-0.3,-1.3 0.7,-2.2 2.2,-4.4 3.2,-4 2.7,-1.7! 6.6,-3 7.1,-2 4.1,-0.6! 7.8,-0.4 7.8,0.7 "
              "4,0.8! 6.6,2.8 6,3.6 2.4,1.9 -0.3,1.3",
              0.7)}},
      {Grip::palm,
       {piece(glove,
              "-0.3,-1.3 0,-2.6 -0.7,-5.4 0.3,-6.6 1.8,-6.8 3.2,-6 3.8,-3.6 3.7,-0.6 3,1.6 1.4,1.9 -0.3,1.3",
              0.9),
        crease("0.4,-7.4 1.2,-2.6"), crease("2,-7.4 2.5,-2.6"), crease("0.8,0.2 2.2,-0.8 4.2,-0.6")}},
      {Grip::blade,
       {piece(glove, "-0.3,-1.3 1.6,-2.3 3.8,-2.5 4.1,-1.3! 7.6,-1 7.8,0.1 6,1.3 2.2,1.7 -0.3,1.3", 0.9),
        crease("1.4,-0.8 4.8,-1.4"), crease("3.8,0.2 8,0", 0.5)}},
      {Grip::claw,
       {piece(glove,
              "-0.3,-1.3 0.3,-2.6 1.6,-4.5 3.8,-5.2! 2.4,-3.7 2.3,-1.7! 5,-3.5 8,-2.5! 5.4,-2.1 3.8,-0.6! "
              "6.1,-0.8 8.5,1.1! 5.9,0.6 3.7,0.8! 5.6,2.1 6.4,4.9! 4.5,3.1 1.7,1.9 -0.3,1.3",
              0.7),
        fold("1.2,0.4 2.4,-0.4 3.6,0.2", 0.8)}},
      {Grip::sign,
       {piece(glove, "-0.3,-1.4 1.6,-2 3.8,-1.8 7.4,-1.7 7.9,-0.6 7.5,0.6 4.2,0.7! 3.9,2.1 1.6,2.2 -0.3,1.4",
              0.9),
        crease("3.4,-0.5 8.4,-0.5", 0.5), crease("1.2,0.3 3,0.5 4.6,0.7"), crease("2.6,0.3 2.6,2.4", 0.5)}},
  };
}

}  // namespace

Hands common_hands(double size) {
  Hands hands = slight_hands();
  // Scales about the origin, close to the base of every grip, so a larger hand stays where it is
  // attached.
  for (auto& [grip, drawing] : hands) drawing = placed(drawing, rigid_space({}, 0, {size, size}));
  return hands;
}

Heads expressive_heads(const Likeness& likeness) {
  using enum Face;
  // Pulls heights toward the eye line and leaves x alone: at an eye_height of 0.5, -5.3 becomes
  // -4.65, and 1 changes nothing. It holds `likeness` by reference and must not outlive this call.
  const Space narrowed = [&](Point p) { return Point{p.x, mix(kEyeLine, p.y, likeness.eye_height)}; };
  Heads heads;
  // A face left out of this list gets no entry in the result.
  for (const Face face : {calm, stern, shout, focus, grin, pain, out}) {
    // Only the eyes are narrowed. A masked head puts an empty drawing in place of the brows.
    heads[face] = joined({likeness.under, placed(eyes(face), narrowed),
                          likeness.masked ? Drawing{} : brows(face), lips(face), likeness.over});
  }
  return heads;
}

}  // namespace bake::fighters
