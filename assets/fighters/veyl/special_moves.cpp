/*
 * Builds the clips of four special moves: a spear, a storm, a beast and a fireball. Each attack
 * has one constant pose at its centre, which its start settles on, its loop strains at and its
 * finish opens with, so editing the constant keeps the three clips matched. The casts come before
 * these and have poses of their own.
 */
#include "fighters/veyl/parts.h"

namespace bake::fighters::veyl {
namespace {

constexpr Pose kPiercing = {
    {-1, -28, 20, 2, -40, 0}, at(37, -43, blade), {-22, 9, open}, {-32, 0, 30}, {19, 0}, shout};
constexpr Pose kDischarging = {
    {0, -32, 0, -8, 85, -12}, {-24, 0, claw, -1}, {24, 0, claw}, {-19, 0, 0, -0.6}, {19, 0}, shout};
constexpr Pose kCommanding = {
    {-1, -29, 18, 8, -25, 4}, at(30, -31, claw), {-21, 9, open}, {-27, 0, 35}, {17, 0}, shout};
constexpr Pose kSealing = {{-1, -36, 0, 2, 45, 4}, {14, 3, sign}, {5, 3, sign},
                           {-13, 0, 0, 0.3},       {12, 0},       focus};
constexpr Pose kReleasing = {{-1, -32, 8, 0, 5, 0}, {24, 5, palm}, {24, -4, palm},
                             {-24, 0, 20},          {16, 0},       shout};

Action spear_cast() {
  const Pose gathering = {
      {3, -32, 12, 8, 65, 8}, at(-14, -33, claw), {10, 2, sign}, {-17, 0, 0, 0.2}, {18, 0}};
  return {"special_move_1_cast", looping(5), kUpdraught, {{0, gathering}, {2, gathering.swayed(0, 1, 2)}}};
}

Action spear_run() {
  return {"special_move_1_run", looping(6), kRush, carrying(running(), at(-18, -37, claw), {14, 4, blade})};
}

// Frame 0 cocks the hand behind him at -16,-42, and by frame 1 it is close to 37,-43. The level
// smear at a height of 43 bridges that jump. Frame 2 goes 1 past the mark before frame 4 settles.
Action spear_start() {
  const std::vector<Key> keys = {
      {0, {{-3, -32, 0, 2, 82, 0}, at(-16, -42, blade, 0.8), {24, 1, open}, {-21, 0, 0, 0.4}, {18, -3}}},
      {1, kPiercing.swayed(-2, -1, -3)},
      {2, kPiercing.swayed(1, 0.5, 3)},
      {4, kPiercing},
  };
  return {"special_move_1_attack_start", once(5), kGust, keys, {{1, "-26,-43 6,-43 46,-43", 8}}};
}

Action spear_loop() {
  return {"special_move_1_attack_loop", looping(2), kRush, straining(kPiercing)};
}

// Draws the hand from 37 back to 34 by frame 3, then drives it out to 49 on frame 4. The poses
// written out here keep the feet at -32 and 19, so the body does the reaching; another value would
// make him slide.
Action spear_finish() {
  const std::vector<Key> keys = {
      {0, kPiercing},
      {2, {{-4, -31, 8, -6, -10, -6}, at(35, -44, blade), {-12, -9, claw, -1}, {-32, 0, 10}, {19, 0}}},
      {3, {{-5, -32, 4, -8, 0, -8}, at(34, -45, blade), {-8, -14, claw, -1}, {-32, 0, 5}, {19, 0}}},
      {4, {{3, -24, 32, 4, -55, 6}, at(49, -41, blade), {-23, -4, open}, {-32, 0, 50}, {19, 0}, shout}},
      {5, {{2, -25, 29, 4, -50, 4}, at(47, -42, blade), {-23, -1, open}, {-32, 0, 45}, {19, 0}, shout}},
      {6, kPiercing.swayed(-2, -3, -6).with(stern)},
  };
  return {"special_move_1_attack_finish", once(7), kGust, keys};
}

Action storm_cast() {
  const Pose calling = {
      {3, -38, 3, -3, 76, -6}, at(-7, -82, claw, -1), {10, 5, sign}, {-12, 0, 0, 0}, {12, 0}, focus};
  return {"special_move_2_cast", looping(5), kUpdraught, {{0, calling}, {2, calling.swayed(0, 0.6, 1)}}};
}

// He curls up with his hands together on frame 0, so that the burst on frame 1 has something to
// open from: the hands end 24 out on either side.
Action storm_start() {
  const std::vector<Key> keys = {
      {0, {{0, -30, 12, 22, 55, 20}, {14, 8, claw}, {4, 10, claw, 0.5}, {-15, 0, 0, 0}, {15, 0}, focus}},
      {1, kDischarging.swayed(0, -2, -5)},
      {2, kDischarging.swayed(0, 1, 2)},
      {4, kDischarging},
  };
  return {"special_move_2_attack_start", once(5), kUpdraught, keys};
}

Action storm_loop() {
  return {"special_move_2_attack_loop", looping(2), kUpdraught, straining(kDischarging)};
}

// Gathers the hands in to 17 on frame 3 and flings them out to 23, higher and open, on frame 5.
// The -1 stays on the hand at the left in both keys, as in kDischarging.
Action storm_finish() {
  const std::vector<Key> keys = {
      {0, kDischarging},
      {3, kDischarging.swayed(0, 2, 8).with({-17, 7, claw, -1}, {17, 7, claw})},
      {5, kDischarging.swayed(0, -3, -4).with({-23, -9, open, -1}, {23, -9, open})},
      {6, {{0, -35, 0, -2, 68, 0}, {-14, 15, open}, {18, 10, open}, {-16, 0, 0, -0.2}, {15, 0}}},
  };
  return {"special_move_2_attack_finish", once(7), kGust, keys};
}

// The hand leads the beast up from his hip to above his head.
Action beast_cast() {
  const Pose raised = {
      {0, -38.5, -2, -7, 55, -18}, {-13, 17, claw}, at(8, -82, claw), {-13, 0, 0, 0.2}, {12, 0}};
  // The leading hand climbs through heights of 29, 41, 61 and 82. looping(9, 4) names the frame on
  // which it arrives, so the climb plays once and the raised pose repeats.
  const std::vector<Key> keys = {
      {0, {{0, -32, 10, 10, 65, 12}, at(-18, -29, claw), {10, 7}, {-15, 0, 0, 0.3}, {14, 0}, focus}},
      {2, {{0, -34, 4, 4, 55, 6}, at(-5, -41, claw), {6, 12, claw}, {-14, 0, 0, 0.3}, {13, 0}, focus}},
      {3, {{0, -37, 0, -2, 52, -6}, {-6, 16, claw}, at(13, -61, claw), {-13, 0, 0, 0.2}, {12, 0}}},
      {4, raised},
      {6, raised.swayed(0, 0.6, -1)},
  };
  return {"special_move_3_cast", looping(9, 4), kUpdraught, keys};
}

// The lead changes hands. The one that raised the beast is still up on frame 0, while the other
// cocks back to -26,-51 on frame 1, lifts to -19,-66 on frame 2 and sweeps down towards 30,-31.
// The smear on frame 3 follows that arc over his head, from -16,-72 to 32,-28.
Action beast_start() {
  const std::vector<Key> keys = {
      {0, {{-1, -38, -5, -8, 55, -14}, {-13, 16, claw}, at(5, -81, claw), {-13, 0, 0, 0.3}, {12, 0}}},
      {1, {{-3, -35, -10, -6, 80, -8}, at(-26, -51, claw, -1), {19, -12, blade}, {-17, 0, 0, 0.6}, {13, -3}}},
      {2, {{-2, -37, -4, -6, 65, -6}, at(-19, -66, claw, -1), {22, 0, blade}, {-16, 0, 10, 0.6}, {17, -4}}},
      {3, kCommanding.swayed(1, 1, 3)},
      {4, kCommanding},
  };
  return {"special_move_3_attack_start", once(5), kGust, keys, {{3, "-16,-72 14,-74 34,-56 32,-28", 11}}};
}

Action beast_loop() {
  return {"special_move_3_attack_loop", looping(2), kRush, straining(kCommanding)};
}

// The commanding hand lifts from 31 to 37 on frame 2 and presses down to 27 on frame 4, then falls
// to his side on frame 5.
Action beast_finish() {
  const std::vector<Key> keys = {
      {0, kCommanding},
      {2, kCommanding.swayed(-2, -2, -8).with(at(30, -37, claw), {-21, -2, claw})},
      {4, kCommanding.swayed(1, 2, 6).with(at(30, -27, claw), {-20, -8, claw})},
      {5, kCommanding.swayed(0, 1, 5).with({10, 16}, {-19, 6, open})},
      {6, {{1, -34, 8, 2, 30, 2}, {4, 17}, {10, 12, blade}, {-15, 0, 15, 0.7}, {14, 0}}},
  };
  return {"special_move_3_attack_finish", once(7), kGust, keys};
}

// A different seal on every frame.
Action fireball_cast() {
  // The six keys fill the six frames, so no frame is left between two seals. Each is kSealing with
  // new hands, and a change to its body, feet or face therefore reaches the whole cast.
  const std::vector<Key> keys = {
      {0, kSealing.with({15, 10, blade}, {7, 10, blade})},
      {1, kSealing.with({18, 6, sign}, {9, 6, sign})},
      {2, kSealing.with({17, 11, claw}, {10, 1, claw}).swayed(0, 0.5, 2)},
      {3, kSealing.with({16, 8, fist}, {12, 6, palm})},
      {4, kSealing.with({19, 2, sign}, {6, 11, fist}).swayed(0, -0.5, -2)},
      {5, kSealing.with({19, 3, sign}, {10, 3, sign}).swayed(-1, -0.5, -4)},
  };
  return {"special_move_4_cast", once(6), kBreeze, keys};
}

// The wind-up is longer than the spear's: he leans back to -7 on frame 2 and pushes on frame 3, so
// the smear waits for that frame.
Action fireball_start() {
  const std::vector<Key> keys = {
      {0, {{-3, -36, -4, -4, 60, 0}, {6, 9, claw}, {-1, 8, claw}, {-14, 0, 0, 0.5}, {12, 0}}},
      {2, {{-7, -34, -12, -6, 82, -4}, {-7, 10, claw}, {-12, 7, claw}, {-17, 0, 0, 0.6}, {13, -3, 10}}},
      {3, kReleasing.swayed(1, 0.5, 3)},
      {4, kReleasing},
  };
  return {"special_move_4_attack_start", once(5), kGust, keys, {{3, "-14,-42 8,-44 34,-48", 12}}};
}

Action fireball_loop() {
  return {"special_move_4_attack_loop", looping(2), kGust, straining(kReleasing)};
}

// Ends exactly in guard, which the other three finishes do not, so idle can follow without a jump.
Action fireball_finish() {
  const std::vector<Key> keys = {
      {0, kReleasing.with(stern)},
      {1, {{0, -35, 4, 0, 35, 0}, {12, 10, open}, {17, 5, open}, {-16, 0, 10, 0.6}, {13, 0}}},
      {2, kGuard},
  };
  return {"special_move_4_attack_finish", once(3), kBreeze, keys};
}

}  // namespace

// The functions above are local to these sources, so an action reaches the fighter through this
// list and a new one has to be added here. The spear has a run clip; the other three moves have
// none.
Actions special_moves() {
  return {spear_cast(),   spear_run(),     spear_start(),    spear_loop(),    spear_finish(),   storm_cast(),
          storm_start(),  storm_loop(),    storm_finish(),   beast_cast(),    beast_start(),    beast_loop(),
          beast_finish(), fireball_cast(), fireball_start(), fireball_loop(), fireball_finish()};
}

}  // namespace bake::fighters::veyl
