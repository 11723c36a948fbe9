/*
 * Builds a bird from streaks, plates and bolts in coordinates of its own, which `posed` then
 * scales, turns and moves into the picture. The far wing, tail and talons merge into one mass of
 * heat; the body and then the near wing are laid in front, so each keeps its outline. The lift
 * bends both wings through the same three key poses, but swings them by different angles.
 */
#include "techniques/brushes/falcon.h"

#include "techniques/brushes/bolts.h"

namespace bake {
namespace {

// Stroke widths are not part of a path, so callers multiply them by `pose.size` themselves.
Path posed(const FalconPose& pose, const Path& path) {
  return placed(path, pose.centre, pose.size, pose.pitch);
}

// The leading edge of a wing from the shoulder, and the way its last feather points.
struct Wing {
  Point elbow;
  Point wrist;
  double tip_heading;
};

// Blends from the swept pose towards the raised or lowered one by the size of `lift`; at 0 both
// give the swept pose, so a beat passes through it without a jump. A lift of 0.5 puts the elbow at
// {-1, -11.5}. The headings run on below minus half a turn so that the blend turns backwards past
// the tail, not round by the front.
Wing wing_for(double lift) {
  constexpr Wing kRaised{{1, -15}, {-3, -29}, -2.0};
  constexpr Wing kSwept{{-3, -8}, {-15, -14}, -2.95};
  constexpr Wing kLowered{{3, 8}, {-2, 19}, -4.1};
  const Wing& end = lift > 0 ? kRaised : kLowered;
  const double t = std::abs(lift);
  return {mix(kSwept.elbow, end.elbow, t), mix(kSwept.wrist, end.wrist, t),
          std::lerp(kSwept.tip_heading, end.tip_heading, t)};
}

// Feathers fan from pointing backwards at the shoulder to pointing outwards at the wrist.
void wing(Energy& energy, const FalconPose& pose, Point shoulder, double swing, double heat, Random& random) {
  constexpr int kFeathers = 8;
  const auto [elbow, wrist, tip_heading] = wing_for(pose.lift);
  const auto on_bird = [&](const Path& path) { return posed(pose, placed(path, shoulder, 1, swing)); };
  const Path arm = curve({{}, elbow, wrist});
  for (int i = 0; i < kFeathers; ++i) {
    const double t = i / (kFeathers - 1.0);
    // The roots run out of arm before the feathers do: the last two both start at the wrist.
    const Point root = along(arm, std::min(0.1 + t * 1.2, 1.0));
    // Squaring t keeps the inner feathers close together and leaves most of the turn to the outer
    // ones.
    const double heading = std::lerp(-kBackward - 0.1 * pose.lift, tip_heading, t * t);
    energy.streak(on_bird({root, root + polar(heading, 17 + 15 * t)}), 6.4 * pose.size, heat, 0.35);
  }
  const Path edge = curve({{}, elbow, wrist, wrist + polar(tip_heading, 22)});
  energy.streak(on_bird(edge), 7 * pose.size, heat * 1.6, 0.3);
  for (const double droop : {0.35, 0.9}) {
    const Path spark{wrist, wrist + polar(tip_heading - droop, 38 - 8 * droop)};
    bolt(energy, on_bird(spark), {.width = 2.4 * pose.size, .kink = 6, .belly = 0.6}, random);
  }
}

void tail(Energy& energy, const FalconPose& pose, Random& random) {
  for (const double spread : {-1, 0, 1}) {
    energy.streak(posed(pose, {{-12, 4}, {-36, 9 + 7 * spread}}), 6 * pose.size, 0.9, 0.6);
    const Path streamer =
        posed(pose, {{-28, 7 + 4 * spread}, {-54 + 5 * std::abs(spread), 13 + 12 * spread}});
    bolt(energy, streamer, {.width = 3 * pose.size, .kink = 7}, random);
  }
}

void talons(Energy& energy, const FalconPose& pose) {
  constexpr Point kFoot{7, 18};
  energy.streak(posed(pose, {{-5, 3}, {-1, 13}, kFoot + Point{2, 1}}), 6 * pose.size, 1, 0.25);
  for (const double heading : {-0.5, 0.5, 1.9}) {
    const Path claw = curve({{-1, 0}, {4, -0.6}, {7, 2}});
    energy.streak(posed(pose, placed(claw, kFoot, 1, heading)), 2.6 * pose.size, 1.3, 0.3);
  }
}

void beak_and_crest(Energy& energy, const FalconPose& pose) {
  const Path beak{{22, -12.6}, {29.4, -10}, {31.5, -3.5}, {27.6, -6.2}, {22, -6.2}};
  energy.plate(posed(pose, beak), 1.3 * pose.size, kCoreHeat);
  const Path jaw = placed({{-3, -2}, {8, 0}, {-3, 3}}, {21, -5}, 1, 0.15 + 0.6 * pose.gape);
  energy.plate(posed(pose, jaw), 1.4 * pose.size, kCoreHeat);
  for (const double rise : {0, 1, 2}) {
    const Path plume = curve({{18, -11}, {10, -13 - 1.6 * rise}, {1 + 2.5 * rise, -13 - 5 * rise}});
    energy.streak(posed(pose, plume), 3.6 * pose.size, 1.1, 0.35);
  }
}

void body(Energy& energy, const FalconPose& pose) {
  const Path trunk = loop({{-22, 6},
                           {-22, 6},
                           {-8, -3},
                           {5, -7},
                           {12, -13},
                           {20, -14.5},
                           {25, -11.5},
                           {30, -9.5},
                           {31.5, -3.5},
                           {31.5, -3.5},
                           {28, -6},
                           {22, -5.5},
                           {22, -5.5},
                           {17, 1},
                           {10, 8},
                           {-4, 10}});
  // The shallow plate leads near the edge and the deep one further in. At size 1 and 2.6 units
  // inside they give 0.66 and 0.57; from about 3 units on the second is hotter, so the core shows
  // just where the trunk is thick.
  energy.plate(posed(pose, trunk), 2.6 * pose.size, kLightHeat);
  energy.plate(posed(pose, trunk), 4.6 * pose.size, kCoreHeat);
  beak_and_crest(energy, pose);
  // The marks come last because cooling acts on heat that is already there. Taking 0.9 from a heat
  // of 1 leaves 0.1, in the rim's band; the bars take at most 0.6 and leave 0.4, in the body's.
  energy.cool([&](Energy& marks) {
    marks.plate(posed(pose, {{16.5, -12}, {24, -9.4}, {20, -7.6}}), 0.4, 0.9);
    for (const Point bar : {Point{11, 0}, Point{5, 3}, Point{-2, 4.5}}) {
      marks.streak(posed(pose, placed({{-2, -3}, {1.5, 0}, {-3, 2.5}}, bar)), 1.8 * pose.size, 0.6);
    }
  });
}

}  // namespace

void falcon(Energy& energy, const FalconPose& pose, Random& random) {
  energy.shine(pose.centre, 44 * pose.size, 36 * pose.size);
  // At a lift of 1 this wing swings by 0.65 and the near one by -0.2, so they stay apart. Its
  // lower heat keeps it duller than the near wing.
  wing(energy, pose, {7, -4}, 0.5 * pose.lift + 0.15, 0.62, random);
  tail(energy, pose, random);
  talons(energy, pose);
  energy.in_front([&](Energy& front) { body(front, pose); });
  energy.in_front([&](Energy& front) { wing(front, pose, {0, -2}, -0.2 * pose.lift, 0.95, random); });
}

}  // namespace bake
