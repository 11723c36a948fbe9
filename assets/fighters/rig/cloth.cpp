#include "fighters/rig/cloth.h"

#include <algorithm>

namespace bake::fighters {
namespace {

constexpr int kLinks = 16;
constexpr Point kWeight = {0, 1};
constexpr double kDrag = 0.16;          // wind for each unit that the root moves in a frame
constexpr double kWavelength = 30;      // in units
constexpr double kWidestRipple = 38;    // in degrees
constexpr double kWidestFlutter = 1.4;  // of a hem, in units
constexpr double kHighestDrape = 95;    // a leg kicked higher slips out of its skirt
constexpr double kFloor = -1.2;

Point root_of(const Streamer& streamer, const Skeleton& skeleton) {
  if (streamer.root == Streamer::Root::head) return skeleton.head_space()(streamer.at);
  return skeleton.in_trunk(streamer.at.x, streamer.outward, streamer.at.y);
}

double root_angle(const Streamer& streamer, const Trunk& trunk) {
  if (streamer.root == Streamer::Root::head) return streamer.angle + trunk.nod;
  return streamer.angle + trunk.lean + trunk.curl * smoothstep(0, 20, streamer.at.y);
}

// The wind that the root feels on the way into this frame.
Point wind_at(const Streamer& streamer, const Build& build, const Action& action, int frame) {
  const auto root = [&](int at) { return root_of(streamer, Skeleton(build, action.pose_at(at))); };
  const Point motion = root(frame) - root(action.frame_before(frame));
  return (action.wind - motion * kDrag) * streamer.lightness;
}

// Cloth lies along its thigh as far as the knee, and is the wind's from there on.
double draped(double angle, const Skeleton& skeleton, Side side, double distance) {
  const Limb leg = skeleton.leg(side);
  // Counted from the line of the trunk, so that a skirt never takes the way over the head.
  const double down = 90 + skeleton.pose().trunk.lean;
  const double thigh = std::remainder(angle_of(leg.joint - leg.root) - down, 360);
  const double loose = std::clamp(std::remainder(angle - down, 360), -kHighestDrape, kHighestDrape);
  const double hold = mix(0.85, 0.25, smoothstep(8, 24, distance));
  return down + mix(loose, std::max(thigh, -kHighestDrape), hold);
}

// What would sink through the floor lies along it, going on the way it was going.
double kept_above_floor(double angle, double angle_before, Point from, double link) {
  const Point direction = heading(angle);
  const double most_fall = std::max((kFloor - from.y) / link, 0.0);
  if (direction.y <= most_fall) return angle;
  return angle_of({std::copysign(std::sqrt(1 - most_fall * most_fall), heading(angle_before).x), most_fall});
}

// Ripples also cross broad cloth, so that its hem is never a ruled line.
Space hung_on(Chain chain, double full_length, double flutter, double ripples) {
  return [=, chain = std::move(chain)](Point p) {
    const double t = p.x / full_length;
    const double wave = heading(360 * (ripples + p.y / 12)).y - heading(360 * ripples).y;
    const Point at = chain.at(t + wave * flutter * t * t / full_length, p.y);
    return Point{at.x, std::min(at.y, 0.0)};
  };
}

}  // namespace

Space streamer_space(const Streamer& streamer, const Build& build, const Action& action, int frame) {
  const Skeleton skeleton(build, action.pose_at(frame));
  const Point root = root_of(streamer, skeleton);
  const Point wind_now = wind_at(streamer, build, action, frame);
  const Point wind_before = wind_at(streamer, build, action, action.frame_before(frame));
  const double link = streamer.length / kLinks;
  const double ripples = action.ripples_at(frame) + streamer.phase;

  std::vector<double> angles;
  Point joint = root;
  for (int i = 0; i <= kLinks; ++i) {
    const double t = static_cast<double>(i) / kLinks;
    const Point wind = mix(wind_now, wind_before, t);  // the tip is a frame late
    double angle = angle_of(kWeight + wind);
    if (streamer.rests_on) angle = draped(angle, skeleton, *streamer.rests_on, i * link);
    angle =
        mix_angles(root_angle(streamer, skeleton.pose().trunk), angle, smoothstep(0, streamer.stiffness, t));
    const double wave = heading(360 * (ripples - i * link / kWavelength)).y;
    angle += wave * streamer.ripple * kWidestRipple * std::sqrt(t) * smoothstep(-0.4, 2, length(wind));
    angles.push_back(kept_above_floor(angle, i > 0 ? angles.back() : angle, joint, link));
    joint = joint + heading(angles.back()) * link;
  }
  const double flutter = smoothstep(0, 2, length(wind_now)) * kWidestFlutter;
  return hung_on(Chain(root, streamer.length, angles), streamer.length, flutter, ripples);
}

}  // namespace bake::fighters
