/*
 * Derives new poses by value and leaves the old ones as they were: shifts copy a pose and add to
 * its trunk and hands, while blends mix two poses number by number, each body part through its own
 * overload.
 */
#include "fighters/rig/pose.h"

namespace bake::fighters {
namespace {

Trunk between(const Trunk& a, const Trunk& b, double t) {
  return {mix(a.x, b.x, t),       mix(a.y, b.y, t),         mix(a.lean, b.lean, t),
          mix(a.curl, b.curl, t), mix(a.twist, b.twist, t), mix(a.nod, b.nod, t)};
}

Hand between(const Hand& a, const Hand& b, double t) {
  return {mix(a.x, b.x, t), mix(a.y, b.y, t), a.grip, mix(a.bend, b.bend, t), mix(a.pinned, b.pinned, t)};
}

Foot between(const Foot& a, const Foot& b, double t) {
  return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.point, b.point, t), mix(a.bend, b.bend, t)};
}

}  // namespace

Pose Pose::swayed(double dx, double dy, double more_curl) const {
  Pose pose = *this;
  pose.trunk.x += dx;
  pose.trunk.y += dy;
  pose.trunk.curl += more_curl;
  // A free hand counts from its shoulder and rides along with the hips, but a pinned one counts
  // from the origin, so at pinned 1 a dx of 2 has to be added in full.
  for (Hand* held : {&pose.near_hand, &pose.far_hand}) held->x += dx * held->pinned;
  return pose;
}

Pose Pose::jolted(double degrees) const {
  Pose pose = swayed(0, 0, degrees);
  pose.trunk.nod += degrees;
  // y grows downward, so a jolt of 10 lifts the near hand by 2 and the far one by 2.5.
  pose.near_hand.y -= degrees / 5;
  pose.far_hand.y -= degrees / 4;
  return pose;
}

Pose Pose::with(Face other) const {
  Pose pose = *this;
  pose.face = other;
  return pose;
}

Pose Pose::with(const Hand& near, const Hand& far) const {
  return {trunk, near, far, near_foot, far_foot, face};
}

Pose between(const Pose& from, const Pose& to, double t) {
  return {between(from.trunk, to.trunk, t),       between(from.near_hand, to.near_hand, t),
          between(from.far_hand, to.far_hand, t), between(from.near_foot, to.near_foot, t),
          between(from.far_foot, to.far_foot, t), from.face};
}

}  // namespace bake::fighters
