#include "fighters/rig/cloth.h"

#include <algorithm>

namespace bake::fighters {
namespace {

constexpr int kLinks = 16;
constexpr Point kWeight = {0, 1};
constexpr double kDrag = 0.16;        // wind for each unit that the root moves in a frame
constexpr double kWavelength = 30;    // in units
constexpr double kWidestRipple = 38;  // in degrees
constexpr double kFloor = -1.2;

Point root_of(const Streamer& streamer, const Skeleton& skeleton) {
  if (streamer.root == Streamer::Root::head) return skeleton.head_space()(streamer.at);
  return skeleton.in_trunk(streamer.at.x, streamer.outward, streamer.at.y);
}

double root_angle(const Streamer& streamer, const Trunk& trunk) {
  if (streamer.root == Streamer::Root::head) return streamer.angle + trunk.nod;
  return streamer.angle + trunk.lean + trunk.curl * ease(0, 20, streamer.at.y);
}

// The wind that the root feels on the way into this frame.
Point wind_at(const Streamer& streamer, const Build& build, const Action& action, int frame) {
  const auto root = [&](int at) { return root_of(streamer, Skeleton(build, action.pose_at(at))); };
  const Point motion = root(frame) - root(action.frame_before(frame));
  return (action.wind - motion * kDrag) * streamer.lightness;
}

// Cloth on a thigh goes where the thigh goes, and the more so the farther that is raised against it.
double lifted(double angle, const Limb& leg) {
  const double thigh = angle_of(leg.joint - leg.root);
  return mix_angles(angle, thigh, std::remainder(thigh - angle, 360) < 0 ? 0.75 : 0.6);
}

// What would sink through the floor lies along it.
double kept_above_floor(double angle, Point from, double link) {
  const Point direction = heading(angle);
  const double most_fall = std::max((kFloor - from.y) / link, 0.0);
  if (direction.y <= most_fall) return angle;
  return angle_of({std::copysign(std::sqrt(1 - most_fall * most_fall), direction.x - 0.3), most_fall});
}

}  // namespace

Space streamer_space(const Streamer& streamer, const Build& build, const Action& action, int frame) {
  const Skeleton skeleton(build, action.pose_at(frame));
  const Point root = root_of(streamer, skeleton);
  const Point wind_now = wind_at(streamer, build, action, frame);
  const Point wind_before = wind_at(streamer, build, action, action.frame_before(frame));
  const double link = streamer.length / kLinks;

  std::vector<double> angles;
  Point joint = root;
  for (int i = 0; i <= kLinks; ++i) {
    const double t = static_cast<double>(i) / kLinks;
    const Point wind = mix(wind_now, wind_before, t);  // the tip is a frame late
    double angle = angle_of(kWeight + wind);
    if (streamer.rests_on) angle = lifted(angle, skeleton.leg(*streamer.rests_on));
    angle = mix_angles(root_angle(streamer, skeleton.pose().trunk), angle, ease(0, streamer.stiffness, t));
    const double wave = heading(360 * (action.ripples_at(frame) + streamer.phase - i * link / kWavelength)).y;
    angle += wave * streamer.ripple * kWidestRipple * std::sqrt(t) * ease(-0.4, 2, length(wind));
    angles.push_back(kept_above_floor(angle, joint, link));
    joint = joint + heading(angles.back()) * link;
  }
  return [chain = Chain(root, streamer.length, angles), full = streamer.length](Point p) {
    const Point at = chain.at(p.x / full, p.y);
    return Point{at.x, std::min(at.y, 0.0)};
  };
}

}  // namespace bake::fighters
