#include "fighters/rig/skeleton.h"

#include <algorithm>

namespace bake::fighters {
namespace {

constexpr double kNeckHeight = 20;
constexpr double kShoulderHeight = 16.6;
constexpr double kAnkleHeight = 3.6;
constexpr double kBallOfFoot = 4.2;  // from the ankle
constexpr double kToeTip = 7;
constexpr double kMostStretch = 1.12;
constexpr double kMostShrug = 2.2;
constexpr double kSwellOfABlow = 0.18;  // a hand at full stretch is drawn larger
constexpr double kRingSag = 0.16;       // the eye is a little above the figure, so belts and hems curve

Chain bent_spine(const Build& build, const Trunk& trunk) {
  std::vector<double> angles;
  for (const double share : {0.0, 0.2, 0.55, 0.85, 1.0})
    angles.push_back(trunk.lean + trunk.curl * share - 90);
  return {{trunk.x, trunk.y}, build.spine, angles};
}

// Two bones of one length from `root` toward `target`, with the joint pushed clockwise by `bend`.
Limb reach(Point root, Point target, double full_length, double bend) {
  const Point direction = unit(target - root);
  const double span = std::min(length(target - root), full_length * kMostStretch);
  // A limb that is nearly straight is drawn quite straight: that makes the stronger line.
  const double slack = 1 - smoothstep(0.88, 1, span / full_length);
  const double sag = slack * std::sqrt(std::max(full_length * full_length - span * span, 0.0)) / 2;
  const Point joint = root + direction * (span / 2) + quarter_turn(direction) * (sag * bend);
  return {root, joint, root + direction * span};
}

// The toes of a planted foot stay flat on the floor as the heel rises.
Space foot_space(const Limb& leg, const Foot& foot) {
  // A foot turns toward the viewer with its knee, and so looks shorter.
  const double foreshortened = leg.flip * mix(0.65, 1.0, std::abs(foot.bend));
  const bool planted = foot.y == 0;
  const double level = planted ? 0 : angle_of(leg.end - leg.joint) - 90;
  Space whole = rigid_space(leg.end, level + foot.point * leg.flip, {foreshortened, 1});
  if (!planted || foot.point <= 0) return whole;
  return [=](Point p) {
    const double toes = std::max(p.x - kBallOfFoot, 0.0);
    return whole({p.x - toes, p.y}) + Point{toes * foreshortened * 1.3, 0};
  };
}

// A seal points at the sky and a palm faces the opponent, wherever the forearm comes from.
double wrist_angle(Grip grip, double forearm) {
  if (grip == Grip::sign) return mix_angles(forearm, -88, 0.85);
  if (grip == Grip::palm && std::abs(forearm) < 65) return forearm * 0.3 + 8;
  return forearm;
}

double side_sign(Side side) {
  return side == Side::near ? 1 : -1;
}

// Whole texels keep a face from shimmering between frames.
Point on_texel(Point p) {
  return {std::round(p.x * 2) / 2, std::round(p.y * 2) / 2};
}

}  // namespace

Space Limb::space() const {
  const double upper = angle_of(joint - root);
  const double lower = angle_of(end - joint);
  return [limb = *this, upper, lower](Point p) {
    const Point centre =
        p.x < 10 ? mix(limb.root, limb.joint, p.x / 10) : mix(limb.joint, limb.end, p.x / 10 - 1);
    return centre + heading(mix_angles(upper, lower, smoothstep(8.6, 11.4, p.x)) + 90) * (p.y * limb.flip);
  };
}

Skeleton::Skeleton(const Build& build, const Pose& pose)
    : build_(build),
      pose_(pose),
      facing_(std::abs(pose.trunk.twist) > 90 ? -1 : 1),
      spine_(bent_spine(build, pose.trunk)) {}

double Skeleton::yaw_at(double height) const {
  const double twist = pose_.trunk.twist;
  const double chest = facing_ > 0 ? twist : std::copysign(180, twist) - twist;
  const double hips = chest * 0.55 + 15;
  return mix(hips, chest, smoothstep(2, 14, height));
}

Girth Skeleton::girth_at(double height) const {
  const auto& girths = build_.girths;
  const auto above =
      std::ranges::upper_bound(girths.begin() + 1, girths.end() - 1, height, {}, &Girth::height);
  const Girth& below = *std::prev(above);
  const double t = std::clamp((height - below.height) / (above->height - below.height), 0.0, 1.0);
  return {height, mix(below.width, above->width, t), mix(below.depth, above->depth, t),
          mix(below.forward, above->forward, t)};
}

Point Skeleton::in_trunk(double forward, double outward, double height) const {
  const Point yaw = heading(yaw_at(height));
  return spine_.at(height / kNeckHeight, (forward * yaw.x - outward * yaw.y) * facing_);
}

Space Skeleton::trunk_space() const {
  return [this](Point p) {
    const Girth girth = girth_at(p.y);
    const Point yaw = heading(yaw_at(p.y));
    const double front_edge = angle_of({girth.depth * yaw.x, -girth.width * yaw.y});
    const double round = std::clamp(p.x * 10 - front_edge, 0.0, 180.0);
    const Point on_ring = heading(front_edge + round);
    const double sag = heading(round).y * girth.depth * kRingSag;
    return in_trunk(girth.forward + girth.depth * on_ring.x, girth.width * on_ring.y, p.y - sag);
  };
}

Space Skeleton::head_space() const {
  const Trunk& trunk = pose_.trunk;
  const double neck_angle = mix(trunk.lean + trunk.curl, trunk.nod, 0.5) - 80;
  return rigid_space(on_texel(spine_.at(1) + heading(neck_angle) * build_.neck), trunk.nod);
}

Space Skeleton::collar_space() const {
  const Trunk& trunk = pose_.trunk;
  return rigid_space(spine_.at(1), mix(trunk.lean + trunk.curl, trunk.nod, 0.4));
}

Limb Skeleton::arm(Side side) const {
  const Hand& hand = pose_.hand(side);
  const Point shoulder = in_trunk(0, side_sign(side) * build_.shoulders, kShoulderHeight);
  const Point target = Point{hand.x, hand.y} + shoulder * (1 - hand.pinned);
  const double stretch = length(target - shoulder) / (build_.arm + build_.hand * hand.pinned);
  const Point root = shoulder + unit(target - shoulder) * (kMostShrug * smoothstep(0.85, 1.15, stretch));

  Limb limb = reach(root, target, build_.arm, hand.bend);
  // Where the wrist of a pinned hand goes depends on the slant of the forearm, which a few tries settle.
  for (int i = 0; i < 4; ++i) {
    const Point wrist = target - unit(limb.end - limb.joint) * (build_.hand * hand.pinned);
    limb = reach(root, wrist, build_.arm, hand.bend);
  }
  limb.flip = hand.bend < 0 ? -1 : 1;
  const double angle = wrist_angle(hand.grip, angle_of(limb.end - limb.joint));
  const double size = 1 + kSwellOfABlow * smoothstep(0.9, 1.05, stretch);
  limb.tip = rigid_space(limb.end, angle, {size, size * limb.flip});
  return limb;
}

Limb Skeleton::leg(Side side) const {
  const Foot& foot = pose_.foot(side);
  const Point hip = in_trunk(0, side_sign(side) * build_.hips, 0);
  const auto with_ankle_at = [&](double y) {
    Limb limb = reach(hip, {foot.x, y}, build_.leg, -foot.bend);
    limb.flip = foot.bend < 0 ? -1 : 1;
    limb.tip = foot_space(limb, foot);
    return limb;
  };
  const Limb first_try = with_ankle_at(foot.y - kAnkleHeight);
  const double sunk = first_try.tip({kToeTip, kAnkleHeight}).y;
  return sunk > 0 ? with_ankle_at(foot.y - kAnkleHeight - sunk) : first_try;
}

}  // namespace bake::fighters
