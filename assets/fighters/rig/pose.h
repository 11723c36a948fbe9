#pragma once

#include "fighters/paint/geometry.h"

// Every figure is posed facing growing x, with the origin on the floor between its feet. Its near limbs are
// the ones on the viewer's side. A row of a pose table reads:
//
//   {{hips x, y, lean, curl, twist, nod}, near hand, far hand, near foot, far foot, face}
namespace bake::fighters {

enum class Side { near, far };
enum class Grip { fist, open, palm, blade, claw, sign };
enum class Face { calm, stern, shout, focus, grin, pain, out };

struct Trunk {
  double x = 0;  // of the hips
  double y = 0;
  double lean = 0;   // forward, at the hips
  double curl = 0;   // further forward along the spine; below 0 the back arches
  double twist = 0;  // 0 in profile, 90 with the chest to the viewer, -90 with the back
  double nod = 0;    // of the head, from upright
};

// A bend of 1 folds a limb the usual way, 0 points its joint at the viewer, and -1 folds it the other way.
struct Hand {
  double x = 0;  // of the wrist, from its shoulder
  double y = 0;
  Grip grip = Grip::fist;
  double bend = 1;
  double pinned = 0;  // at 1, x and y place the middle of the hand, from the origin
};

// A hand that holds a technique, which the game draws at a fixed place.
constexpr Hand at(double x, double y, Grip grip = Grip::fist, double bend = 1) {
  return {x, y, grip, bend, 1};
}

struct Foot {
  double x = 0;  // of the sole below the ankle, from the origin; planted while y is 0
  double y = 0;
  double point = 0;  // toes down: from the floor when planted, else from square with the shin
  double bend = 1;
};

struct Pose {
  Trunk trunk;
  Hand near_hand;
  Hand far_hand;
  Foot near_foot;
  Foot far_foot;
  Face face = Face::stern;

  const Hand& hand(Side side) const { return side == Side::near ? near_hand : far_hand; }
  const Foot& foot(Side side) const { return side == Side::near ? near_foot : far_foot; }

  // Shifts the hips over feet that stay where they are.
  Pose swayed(double dx, double dy, double more_curl = 0) const;
  // Throws the chest and head forward, or back if negative; the hands are left behind a little.
  Pose jolted(double degrees) const;
  Pose with(Face other) const;
  Pose with(const Hand& near, const Hand& far) const;
};

// Grips and the face stay those of `from`.
Pose between(const Pose& from, const Pose& to, double t);

// Lets a table of poses name grips and faces without their types.
namespace posing {
using enum Grip;
using enum Face;
}  // namespace posing

}  // namespace bake::fighters
