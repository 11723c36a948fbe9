// Veyl's storm falcon and the thunderbolt that it calls down.

#include "techniques/brushes/bolts.h"
#include "techniques/brushes/elements.h"
#include "techniques/brushes/falcon.h"
#include "techniques/moves/move_object.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

// The bird flies above the point that the game moves, which follows the fighter's hand.
constexpr Point kPerch{0, -26};
constexpr int kHatched = 4;
constexpr double kSkyHeight = 320;  // the top of the view is 296 above the floor

// Only ever added to the scene: little green, or the day's sky would bleach it.
constexpr Element kThunder{rgb(0x5000c0), rgb(0x7800ff), rgb(0xa040ff), kWhite, rgb(0x6000ff, 0.8), 3};

FalconPose hovering(int beat) {
  constexpr double kLifts[] = {1, 0.5, -1, -0.8, 0.6};
  const double lift = kLifts[beat];
  return {.centre = kPerch + Point{0, 2.5 * lift}, .pitch = -0.3, .lift = lift, .gape = 0.5 + 0.4 * lift};
}

// A spark climbs with the hand and hatches; the last five frames are one beat of the wings.
void cast(Energy& energy, int frame) {
  Random random = flicker(30, frame);
  if (frame < kHatched - 1) return ball_lightning(energy, {}, 3 + 2 * frame, random);
  if (frame < kHatched) {
    burst(energy, {.centre = kPerch * 0.6, .inner = 14, .outer = 34, .rays = 10, .width = 3.5}, random);
    return falcon(energy, {kPerch * 0.6, 0.55, -0.9, 0.2}, random);
  }
  falcon(energy, hovering(frame - kHatched), random);
}

// Ahead of the fighter, so as not to hide him.
FalconPose striking(int beat) {
  FalconPose pose = hovering(beat);
  pose.centre = pose.centre + Point{18, -6};
  return pose;
}

// The same wing beat as in the cast, with which it shares its texels.
void attack_loop(Energy& energy, int frame) {
  Random random = flicker(30, kHatched + frame);
  falcon(energy, striking(frame), random);
}

// From hovering it rears back, stoops, and pulls up ahead of the fighter.
void attack_start(Energy& energy, int frame) {
  constexpr FalconPose kStoop[] = {
      {{0, -44}, 1, -0.75, -0.8}, {{6, -32}, 1, 0.1, 0.8, 0.5}, {{0, -30}, 1, 0.6, 0, 1}};
  if (frame == 0) return cast(energy, kHatched);
  if (frame > std::ssize(kStoop)) return attack_loop(energy, 4);
  Random random = flicker(31, frame);
  const FalconPose& pose = kStoop[frame - 1];
  if (pose.lift == 0)
    wake(energy,
         {.head = pose.centre, .length = 70, .breadth = 50, .lines = 6, .heading = pose.pitch + kBackward},
         random);
  falcon(energy, pose, random);
}

// It throws up its wings and comes apart.
void attack_finish(Energy& energy, int frame) {
  Random random = flicker(33, frame);
  FalconPose pose = striking(0);
  pose.gape = 1;
  pose.centre.y -= 3 * frame;
  pose.pitch -= 0.1 * frame;
  falcon(energy, pose, random);
  dissolve(energy, 0.3 * frame, 7);
  if (frame > 0)
    crackle(energy,
            {.centre = pose.centre, .inner = 9.0 * frame, .outer = 44, .rays = 5, .width = 3.4 - 0.4 * frame},
            random);
}

// Drawn under the bird in every phase, on the bird's own frame.
void static_charge(Energy& energy, int frame) {
  Random random = flicker(34, frame);
  const double radius = std::min(16 + 7 * frame, 42);
  for (int i = 0; i < 2; ++i) {
    const Orbit ring{kPerch * std::min(frame / 4.0, 1.0), radius * random.between(0.8, 1), 0.8};
    bolt(energy, ring.path(frame * 1.3 + i * kBackward, 1.3),
         {.width = 2.8, .kink = 8, .forks = 1, .belly = 0.5}, random);
  }
}

// Every frame must do for the first, the last and any in a loop, so the bolt only throbs.
void thunderbolt(Energy& energy, int frame) {
  constexpr double kWidths[] = {15, 11, 8, 14, 10, 7, 13, 9, 6};
  Random random = flicker(35, frame);
  const double width = kWidths[frame];
  energy.shine({0, -6}, 44, 22, 0.7);
  const auto from_sky = [&](double spread) { return Path{{random.spread(spread), -kSkyHeight}, {0, -2}}; };
  bolt(energy, from_sky(10), {.width = width, .kink = 25, .belly = 0.9, .bluntness = 0.8}, random);
  bolt(energy, from_sky(26), {.width = 4.5, .kink = 19, .forks = 5, .belly = 0.5}, random);
  bolt(energy, from_sky(26), {.width = 4, .kink = 24, .forks = 2, .belly = 0.4}, random);
  energy.ball({}, 5 + width * 0.5, 1.2);
  burst(energy, {.inner = 4, .outer = 30 + width, .rays = 9, .width = 6, .heading = kUp, .fan = 3}, random);
  broken_ring(energy, {{0, -2}, 22.0 + frame % 3 * 8, 0.13}, 3, 5 - frame % 3, frame / 9.0);
  energy.stop_at_floor(4);
}

}  // namespace

Pictures qilvar_phases() {
  constexpr Format kBird = reaching(76, 112, 76, 40);
  constexpr Point kOverhead{8, -82};
  constexpr Point kStooped{28, -30};
  const Staging rising{{{-20, -28}, {-20, -28}, {-6, -42}, {6, -60}, kOverhead}};
  const Staging stooping{{kOverhead, {-24, -50}, {-18, -64}, kStooped}};
  const MoveObject bird{"qilvar", drawn_twice(kLightning), kBlazing};
  const MoveObject thunder{"qilvar_thunderbolt", kThunder, kAdded};
  return {
      bird.phase("cast", 331, 9, kBird, cast, rising),
      bird.phase("lightning", 333, 9, reaching(68, 88, 68, 40, 1), static_charge, rising),
      bird.phase("attack_start", 335, 5, kBird, attack_start, stooping),
      bird.phase("attack_loop", 337, 5, kBird, attack_loop, {{kStooped}}),
      bird.phase("attack_finish", 339, 5, reaching(76, 116, 80, 40, 1), attack_finish, {{kStooped}}),
      thunder.phase("attack_start", 341, 9, reaching(84, 344, 84, 24, 1), thunderbolt),
  };
}

}  // namespace bake
