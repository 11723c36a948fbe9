#include "fighters/rig/anatomy.h"

namespace bake::fighters {
namespace {

using enum Material;

constexpr double kEyeLine = -4;

// Edges of the eyes lie on whole texels, which keeps them sharp while the head is upright.
Drawing open_eyes() {
  return {
      patch(white, "-0.5,-5.3! 3,-4.8! 3,-3! 0.2,-3!"),
      patch(iris, "1.5,-5! 3,-5! 3,-3! 1.5,-3!"),
      patch(ink, "2,-5! 3,-5! 3,-3.5! 2,-3.5!"),
      patch(ink, "-1,-5.7! 1,-5.7! 3.2,-5.2! 3.2,-4.6! 1,-5! -0.3,-4.9! -0.4,-4.2!"),
      patch(white, "5,-4.8! 6.6,-5.2! 6.4,-3! 5,-3!"),
      patch(iris, "5.5,-5! 6.5,-5! 6.5,-3! 5.5,-3!"),
      patch(ink, "5.5,-5! 6.5,-5! 6.5,-3.5! 5.5,-3.5!"),
      patch(ink, "4.9,-5.2! 7,-5.7! 7,-5! 4.9,-4.6!"),
  };
}

Drawing closed_eyes() {
  return {stroke(ink, "-0.7,-4.4 1.2,-3.7 3.3,-4", 0.8), stroke(ink, "4.7,-4 5.8,-3.8 7,-4.3", 0.8)};
}

Drawing screwed_up_eyes() {
  return {stroke(ink, "-0.6,-5.4 3.1,-4! -0.4,-3.2", 0.95), stroke(ink, "7,-5.3 4.9,-4! 6.8,-3.3", 0.85)};
}

Drawing eyes(Face face) {
  if (face == Face::pain) return screwed_up_eyes();
  return face == Face::focus || face == Face::out ? closed_eyes() : open_eyes();
}

Drawing brows(Face face, Material material) {
  const auto pair = [&](std::string_view near, std::string_view far) {
    return Drawing{stroke(material, near, 0.95, Tone::line), stroke(material, far, 0.85, Tone::line)};
  };
  if (face == Face::calm || face == Face::grin)
    return pair("-1,-6.8 1,-7.1 3.6,-6.4", "4.6,-6.4 5.8,-7 7,-6.9");
  if (face == Face::pain || face == Face::out)
    return pair("-0.8,-6 1.6,-6.2 3.6,-7.1", "4.6,-7.1 5.6,-6.3 7,-6");
  return pair("-1,-7.3 1.4,-6.6 3.8,-5.3", "4.5,-5.3 5.8,-6.4 7,-7");
}

Drawing lips(Face face) {
  switch (face) {
    case Face::shout:
      return {patch(ink, "1.7,-1.2! 5.2,-1.3! 4.8,0.6 3.6,1.5 2.2,0.8"),
              patch(white, "2.4,-1! 4.8,-1! 4.8,-0.5! 2.4,-0.5!"), patch(mouth, "2.4,0.2 4.3,0.2 3.6,1.1")};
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
    default:
      return {crease("2,0.1 3.3,-0.3 4.9,-0.2", 0.7)};
  }
}

Hands slight_hands() {
  return {
      {Grip::fist,
       {piece(glove, "-0.3,-1.4 1.4,-2.2 4.2,-2.3 5.1,-1.3 5.1,1.3 4.2,2.2 1.5,2 -0.3,1.3", 1),
        crease("1.2,-0.7 3,-0.5 3.6,-2.2"), crease("3.3,0.1 5.3,-0.1", 0.45),
        crease("3.2,1.2 5.2,1.1", 0.45)}},
      {Grip::open,
       {piece(glove,
              "-0.3,-1.3 1.2,-2.2 3,-3.7 3.6,-3.1 2.8,-1.6! 6.3,-2 6.6,-1.2 4.6,-0.6! 7,0 6.8,0.8 4.5,0.8! "
              "6.2,2 "
              "5.7,2.6 2.6,1.9 -0.3,1.3",
              0.8)}},
      {Grip::palm,
       {piece(glove, "-0.3,-1.3 0.7,-2.4 0.6,-5.6 1.6,-6 2.6,-4.8 3.3,-2 3.4,0.6 2.2,1.8 -0.3,1.3", 0.9),
        crease("1.6,-5.4 2,-2.6", 0.45), crease("1.2,0.2 2.2,-0.8 3.4,-1")}},
      {Grip::blade,
       {piece(glove, "-0.3,-1.3 1.8,-2.2 3.8,-2.1 4.2,-1.3! 7.4,-0.7 7.6,0.3 5.6,1.4 2.2,1.8 -0.3,1.3", 0.9),
        crease("1.8,-0.8 4.4,-1.2"), crease("4.2,0.3 7.2,0.1", 0.4)}},
      {Grip::claw,
       {piece(glove,
              "-0.3,-1.3 1,-2.6 3.2,-3.9 4.6,-3.4 3,-2.3 2.9,-1! 5.6,-1.4 5.9,-0.5 4.2,0.4! 6.3,0.9 6.1,1.8 "
              "4.4,1.8! "
              "5.5,3 4.6,3.5 1.8,2.4 -0.3,1.3",
              0.8)}},
      {Grip::sign,
       {piece(glove, "-0.3,-1.4 1.6,-2 3.8,-1.6 7.6,-1.3 7.8,-0.1 4.4,0.4! 4.1,1.8 1.6,2.1 -0.3,1.4", 0.9),
        crease("1.4,0.1 3,0.2 4.4,0.4"), crease("2.8,0.3 2.8,2", 0.45)}},
  };
}

}  // namespace

Hands common_hands(double size) {
  Hands hands = slight_hands();
  for (auto& [grip, drawing] : hands) drawing = placed(drawing, rigid_space({}, 0, {size, size}));
  return hands;
}

Heads expressive_heads(const Likeness& likeness) {
  using enum Face;
  const Space narrowed = [&](Point p) { return Point{p.x, mix(kEyeLine, p.y, likeness.eye_height)}; };
  Heads heads;
  for (const Face face : {calm, stern, shout, focus, grin, pain, out}) {
    heads[face] = joined({likeness.under, placed(eyes(face), narrowed), brows(face, likeness.brows),
                          lips(face), likeness.over});
  }
  return heads;
}

}  // namespace bake::fighters
