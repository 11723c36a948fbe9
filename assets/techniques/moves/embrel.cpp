// Veyl's fire: the jet that ends the combo, and the fireball.

#include "techniques/brushes/elements.h"
#include "techniques/brushes/motifs.h"
#include "techniques/moves/hands.h"
#include "techniques/moves/move_object.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

// Paints two fire moves by laying down streaks and tongues of flame, then rippling and eroding
// them. The jet starts as a few embers, shoots from the palm and burns away from the palm
// outwards, while the fireball swells and then loops. Coordinates are relative to the place where
// the game puts each picture, so the jet's place is both subtracted from the hand's position and
// handed over with the picture.
constexpr Point kJetPlace{52, -45};

// The waiting flame shows this frame whichever way the fighter faces, so it has no direction.
void embers(Energy& energy) {
  for (const Point place : {Point{0, 2}, Point{-8, 7}, Point{8, 7}}) {
    // The middle flame is 9 long and 4 wide; those at x = -8 and 8 shrink alike to 5 and 2.4,
    // which keeps the group symmetrical.
    tongue(energy, {.root = place, .length = 9 - std::abs(place.x) / 2, .width = 4 - std::abs(place.x) / 5});
  }
}

struct JetStage {
  double from;  // distances from the palm
  double to;
  // Raises the strength of the erosion: 0.62 in the last stage gives 0.3 + 1.7 * 0.62 = 1.35.
  double burnt;
};

// Licks of flame peel off both sides of the jet, larger the further they are from the palm.
void jet_tongues(Energy& energy, const std::function<Point(double)>& axis, const JetStage& stage,
                 Random& random) {
  constexpr int kTongues = 16;
  for (int i = 0; i < kTongues; ++i) {
    // Roots stop short of the tip: on a stage from 0 to 76 they run from 3.8 to about 52.
    const double distance = std::lerp(stage.from, stage.to, 0.05 + 0.68 * i / kTongues);
    const double side = (i % 2 == 0 ? 1 : -1) * random.between(0.4, 1);
    tongue(energy, {.root = axis(distance) + Point{0, side * distance * 0.22},
                    .heading = side * 0.75 - distance * 0.005,
                    .length = 12 + distance * 0.36,
                    .width = 4 + distance * 0.2,
                    .wave = random.unit(),
                    .heat = 0.95});
  }
}

void jet(Energy& energy, int frame) {
  constexpr JetStage kStages[] = {{0, 34, 0},    {0, 60, 0},    {0, 72, 0},    {0, 76, 0.05},
                                  {6, 80, 0.15}, {30, 84, 0.4}, {50, 88, 0.62}};
  if (frame == 0) return embers(energy);
  // Frame 0 is the embers, so the seven stages serve frames 1 to 7. A longer phase needs more
  // stages, or this reads past the end.
  const JetStage& stage = kStages[frame - 1];
  Random random = flicker(8, frame);
  // The hand is taken from frame 6 whatever the frame, so the jet's origin stays put.
  const Point palm = veyl_hands("attack_combo_6", 6).leading() - kJetPlace;
  const auto axis = [&](double distance) { return palm + Point{distance, -distance * distance * 0.0012}; };
  energy.streak(sampled(16, [&](double t) { return axis(std::lerp(stage.from, stage.to, t)); }),
                12 + stage.to * 0.36, 1.45, 0.6);
  jet_tongues(energy, axis, stage, random);
  // The core is drawn only while the jet still touches the palm, which ends with frame 4.
  if (stage.from == 0) energy.streak({axis(-4), axis(stage.to * 0.7)}, 17, 1.5, 0.25);
  const double time = frame / 5.0;
  energy.ripple({.length = 13, .width = 13, .time = time, .seed = 4}, 2.4);
  energy.erode({.length = 15, .width = 7, .time = time, .seed = 5, .eddies_per_loop = 4},
               0.3 + 1.7 * stage.burnt);
}

// It swells over three frames; the other four are a loop.
void fireball(Energy& energy, int frame) {
  constexpr int kTongues = 9;
  // Size and tail both reach 1 at frame 3, where the loop begins.
  const double size = std::min(0.5 + frame / 6.0, 1.0);
  const double tail = std::min(0.3 + frame / 4.0, 1.0);
  const double time = frame / 4.0;
  energy.streak({{8, 0}, {-66 * tail, 0}}, 30 * size, 1.15, 0.15);
  for (int i = 0; i < kTongues; ++i) {
    // Steps of 4/9 spread the nine ages evenly over the cycle but keep neighbouring tongues out of
    // step.
    const double age = looped(time + i * 4.0 / kTongues);
    const double side = (i - 4) / 4.0;
    tongue(energy, {.root = Point{8 - 26 * age * tail, side * 12} * size,
                    .heading = kBackward - side * 0.3 * (1 - age),
                    .length = (44 - 12 * std::abs(side)) * tail,
                    .width = 12 * size * (1 - 0.6 * age),
                    .wave = time + 0.3 * i,
                    .heat = 0.85});
  }
  energy.ripple(
      {.length = 16, .width = 14, .heading = kBackward, .time = time, .seed = 6, .eddies_per_loop = 2}, 2.5);
  energy.erode(
      {.length = 22, .width = 6, .heading = kBackward, .time = time, .seed = 7, .eddies_per_loop = 2}, 0.4);
  energy.ball({1, 0}, 17 * size, 1.3);
  energy.streak(arc({}, 11.5 * size, -1.7, 1.7), 11 * size, 1.3);
  for (int i = 0; i < 2; ++i) {
    // Over the loop's four frames time grows by 1, half a turn here, so the two spirals swap
    // places and the loop closes.
    energy.streak(spiral({1, 0}, 2, 14 * size, (i + time) * kTurn / 2, -2.8), 7 * size, 1.4);
  }
}

}  // namespace

Pictures embrel_phases() {
  const MoveObject embrel{"embrel", drawn_twice(kFire), kBlazing};
  Picture blazorb =
      embrel.phase("blazorb_no_jutsu_attack", 343, 7, reaching(78, 34, 28, 34), fireball, {{{84, -48}}});
  blazorb.mask = kFireballMask;
  return {embrel.phase("attack", 311, 8, reaching(54, 72, 104, 44), jet, {{kJetPlace}}), blazorb};
}

}  // namespace bake
