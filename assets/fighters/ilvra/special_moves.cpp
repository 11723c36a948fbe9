/*
 * Poses the four special moves, each as a set of separate actions. Quake and tremor split the
 * attack into start, loop and finish, avalanche into start, loop and a finishing slam, and healing
 * is a cast alone. Quake and avalanche also have a run, made from the ordinary running strides
 * with the arms replaced. Actions that belong together agree where they join, either through a
 * shared pose or through fists held at nearly the same spot, so an edit at one end of an action
 * usually calls for one in its neighbour.
 */
#include "fighters/ilvra/parts.h"

namespace bake::fighters::ilvra {
namespace {

// The start action ends on this pose, the loop strains in it and the finish begins with it.
// Keeping it in one constant is what stops the fist from jumping between the three.
constexpr Pose kPounding = {
    {-1, -19, 50, 22, -25, 20}, at(19, -5), {-14, -17, fist, -1}, {-27, 0, 55}, {12, 0}, shout};
// Does the same for tremor as kPounding does for quake, with both fists down, at 15 and 23.
constexpr Pose kCrushing = {{-4, -19, 46, 26, 15, 22}, at(15, -5), at(23, -5),
                            {-23, 0, 25, 0.6},         {13, 0},    shout};

Action quake_cast() {
  // The raised fist climbs to at(-16, -55) in key 4 and settles here at -51. It stays up to the
  // last frame, near the at(-13, -55) where the run holds it.
  const Pose cocked = {
      {2, -24, 12, 8, 58, 2}, at(-16, -51, fist, -1), {21, 4, open}, {-20, 0, 10, 0.5}, {19, 0}};
  const std::vector<Key> keys = {
      {0, {{0, -29, 8, 8, 55, 2}, {-3, 12}, {12, 3}, {-16, 0, 0, 0.4}, {15, 0}}},
      {2, {{1, -27, 8, 14, 60, 14}, {-8, 11}, {9, 9}, {-16, 0, 0, 0.2}, {16, 0}, focus}},
      {4, {{2, -30, 2, 2, 55, 4}, at(-16, -55, fist, -1), {14, 7, open}, {-17, 0, 0, 0.2}, {18, 0}, focus}},
      {8, cocked},
      {10, cocked.swayed(-1, 1, 3).with(shout)},
  };
  return {"special_move_1_cast", once(11), kUpdraught, keys};
}

// Body and legs come from running(), so only the arms are given here. The first fist stays
// overhead at a fixed spot while the strides go on beneath it.
Action quake_run() {
  return {"special_move_1_run", looping(6), kRush, carrying(running(), at(-13, -55, fist, -1), {13, 1})};
}

Action quake_start() {
  const std::vector<Key> keys = {
      {0, {{1, -28, 4, 4, 55, 0}, at(-13, -60, fist, -1), {17, 3, open}, {-17, 0, 10, 0.6}, {15, 0}}},
      {1, {{1, -35, -4, -8, 55, -4}, at(-6, -76, fist, -1), {18, -1, open}, {-11, 0, 45}, {13, -12, 20}}},
      {2, {{-2, -32, 22, 14, -10, 14}, at(30, -44), {-10, 10, open}, {-19, -5, 50}, {12, -7, 15}, shout}},
      {3, kPounding.swayed(0, 1, 3)},
      {5, kPounding},
  };
  // Each smear follows the fist through its frame, in the same coordinates as at(). The first
  // starts at -8,-80, by the fist of key 1 at(-6, -76), and ends at 33,-44, by that of key 2
  // at(30, -44). The second ends at 20,-2, where kPounding has the fist at(19, -5).
  const std::vector<Smear> smears = {
      {2, "-8,-80 17,-73 33,-44", 12},
      {3, "10,-72 29,-54 30,-28 20,-2", 16},
  };
  return {"special_move_1_attack_start", once(6), kBreeze, keys, smears};
}

Action quake_loop() {
  return {"special_move_1_attack_loop", looping(2), kUpdraught, straining(kPounding)};
}

Action quake_finish() {
  // Key 0 repeats the pose that the loop strained in; then the body rises from -19 to -23 to -28,
  // close to the -29 of the guard.
  const std::vector<Key> keys = {
      {0, kPounding},
      {1, kPounding.swayed(0, 1, 3)},
      {2, {{1, -23, 30, 14, 0, 8}, {7, 17}, {2, 10}, {-17, 0, 40}, {15, 0}}},
      {3, {{0, -28, 14, 12, 30, 2}, {9, 10}, {11, 5}, {-15, 0, 20, 0.7}, {13, 0}}},
  };
  return {"special_move_1_attack_finish", once(4), kGust, keys};
}

// On the spot she stamps for a footing and uses both fists. Both smashes share one glow, so the near fist
// takes the same path in each.
Action tremor_cast() {
  // Gives the near fist the same spots as quake_cast does: at(-16, -55) in key 4, then at(-16,
  // -51) in the held pose. Change one cast and the other has to follow, or the shared glow parts
  // from the fist.
  const Pose rooted = {{1, -24, 3, 6, 70, 6}, at(-16, -51, fist, -1), {12, -6}, {-19, 0, 0, -0.8}, {20, 0}};
  const std::vector<Key> keys = {
      {0, {{0, -29, 8, 8, 58, 2}, {-3, 12}, {12, 3}, {-16, 0, 0, 0.4}, {15, 0}}},
      {2, {{0, -31, 0, 6, 62, 6}, {-8, 12}, {13, 2}, {-13, 0, 0, 0}, {17, -12, 10}}},
      {4,
       {{1, -32, -4, 0, 60, 0}, at(-16, -55, fist, -1), {15, -2}, {-11, 0, 0, -0.2}, {21, -19, 10}, shout}},
      {5, rooted.swayed(0, 2, 6).with(shout)},
      {7, rooted.with(focus)},
      {10, rooted.swayed(-1, 1, 4)},
  };
  return {"special_move_2_cast", once(11), kUpdraught, keys};
}

Action tremor_start() {
  // The near fist keeps close to its heights in quake_start, -60, -76, -47 and -5 against -60,
  // -76, -44 and -5. The other fist joins it from key 1 on.
  const std::vector<Key> keys = {
      {0, {{0, -27, 2, 0, 55, -4}, at(-14, -60, fist, -1), {11, -12}, {-17, 0, 0, -0.3}, {17, 0}}},
      {1, {{0, -34, -6, -12, 35, -14}, at(-8, -76, fist, -1), at(1, -77), {-15, 0, 25, 0.4}, {15, 0, 15}}},
      {2, {{-3, -31, 18, 10, 15, 10}, at(24, -47), at(27, -54), {-17, 0, 45, 0.6}, {14, 0, 20}, shout}},
      {3, kCrushing.swayed(0, 1, 3)},
      {5, kCrushing},
  };
  const std::vector<Smear> smears = {
      {2, "-8,-82 16,-76 30,-52", 14},
      {3, "10,-72 30,-54 31,-28 21,-2", 18},
  };
  return {"special_move_2_attack_start", once(6), kBreeze, keys, smears};
}

Action tremor_loop() {
  return {"special_move_2_attack_loop", looping(2), kUpdraught, straining(kCrushing)};
}

Action tremor_finish() {
  const std::vector<Key> keys = {
      {0, kCrushing},
      {1, kCrushing.swayed(0, 1, 3)},
      {2, {{-1, -24, 28, 14, 25, 8}, {8, 17}, {8, 16}, {-17, 0, 15, 0.7}, {16, 0}}},
      {3, {{-1, -29, 12, 12, 38, 2}, {10, 10}, {12, 6}, {-15, 0, 15, 0.6}, {13, 0}}},
  };
  return {"special_move_2_attack_finish", once(4), kGust, keys};
}

Action avalanche_cast() {
  const Pose roaring = {
      {0, -27, -2, -12, 80, -18}, {-17, -7, fist, -1}, {17, -8}, {-18, 0, 0, -0.6}, {18, 0}, shout};
  // The fists meet at {0, 13} in key 3 and are flung apart in 4. Key 5 sways beyond the roar, 7
  // holds it plain and 8 sways the other way, so the shout has a peak and a fall. The last two
  // keys lower her towards the run.
  const std::vector<Key> keys = {
      {0, {{0, -30, 6, 8, 62, 4}, {-3, 13}, {13, 6}, {-16, 0, 0, 0.2}, {15, 0}}},
      {3, {{0, -28, 10, 18, 70, 20}, {0, 13}, {0, 13, fist, -1}, {-17, 0, 0, -0.3}, {17, 0}, focus}},
      {4, {{0, -29, 4, 4, 76, 0}, {-14, 8, fist, -0.8}, {14, 7}, {-17, 0, 0, -0.4}, {17, 0}, shout}},
      {5, roaring.swayed(0, -3, -3)},
      {7, roaring},
      {8, roaring.swayed(0, 1, 4)},
      {9, {{1, -25, 14, 8, 62, -2}, {-12, 8}, {14, 0}, {-20, 0, 15, 0.6}, {17, 0}}},
      {10, {{2, -23, 22, 12, 55, 0}, {-11, 9}, {14, 1}, {-21, 0, 40}, {16, 0}}},
  };
  return {"special_move_3_cast", once(11), kUpdraught, keys};
}

Action avalanche_run() {
  return {"special_move_3_run", looping(6), kRush, carrying(running(), {-9, 11}, {17, 3, open})};
}

Action avalanche_start() {
  // The two punches are mirror poses in use: `right` sends out the first hand and `left` the
  // second, each to a reach of 36. Keys 1 to 5 alternate between them, with small changes of
  // height so that no two blows look alike.
  const Pose left = {{-2, -27, 14, 8, 66, 4}, {-3, 10}, at(36, -41), {-21, 0, 25}, {16, 0}, shout};
  const Pose right = {{0, -27, 18, 8, -35, 5}, at(36, -42), {-6, 9}, {-22, 0, 40}, {16, 0}, shout};
  const std::vector<Key> keys = {
      {0, {{1, -26, 10, 10, 55, 4}, at(-15, -46, fist, -1), {15, 1}, {-19, 0, 10, 0.6}, {16, 0}}},
      {1, right},
      {2, left},
      {3, right.with(at(36, -45), {-4, 10})},
      {4, left.with({-7, 9}, at(36, -38))},
      {5, right.swayed(2, 1, 3).with(at(39, -42), {-12, 7})},
      {6, right.swayed(0, 3, 6).with({14, 9}, {2, 8})},
  };
  // One smear for each punch, on the frame of its key. It ends at the height of the fist and about
  // 10 beyond it: key 3 has the fist at(36, -45) and the smear stops at 46,-45. The fifth blow
  // reaches 39, so its smear runs to 50 and is wider, 17 against 14.
  const std::vector<Smear> smears = {
      {1, "-6,-44 20,-42 46,-42", 14}, {2, "0,-41 22,-41 46,-41", 14},  {3, "0,-42 22,-44 46,-45", 14},
      {4, "0,-42 22,-39 46,-38", 14},  {5, "-6,-42 22,-42 50,-42", 17},
  };
  return {"special_move_3_attack_start", once(7), kGust, keys, smears};
}

// The uppercut that lifts the opponent, and the crouch before she leaps after them.
Action avalanche_lift() {
  // The fist climbs from -21 to -77 over keys 0 to 3. Its longest step, from -36 to -68, falls in
  // key 2, and that is the frame with the smear. Key 5 drops the body to -20 for the crouch.
  const std::vector<Key> keys = {
      {0, {{0, -21, 26, 18, 50, 8}, at(11, -21), {11, 1}, {-18, 0, 20, 0.7}, {15, 0}}},
      {1, {{2, -24, 20, 8, 5, 0}, at(28, -36), {0, 8}, {-18, 0, 35}, {16, 0}, shout}},
      {2, {{6, -33, 6, -8, -28, -14}, at(27, -68), {-7, 12}, {-12, 0, 55}, {14, 0, 10}, shout}},
      {3, {{7, -36, 2, -12, -36, -20}, at(22, -77), {-9, 13}, {-8, 0, 60}, {13, 0, 25}, shout}},
      {4, {{3, -26, 16, 6, 15, -12}, {8, 4}, {4, 10}, {-12, 0, 30}, {13, 0}}},
      {5, {{0, -20, 28, 10, 30, -12}, {-14, 13}, {-10, 14}, {-12, 0, 25}, {13, 0}}},
  };
  return {"special_move_3_attack_loop", once(6), kBreeze, keys, {{2, "14,-10 31,-26 37,-50 29,-74", 16}}};
}

Action avalanche_slam() {
  // Both fists are drawn back overhead through key 2, then come down from -76 to -24 and -29 in
  // key 4, which carries the smear. The feet are off the ground until key 5 puts both at height 0.
  const std::vector<Key> keys = {
      {0, {{0, -36, 4, -6, 30, -16}, at(-3, -75, fist, -1), at(12, -76), {-5, -0.5, 55}, {3, -3, 50}}},
      {1, {{0, -36, -6, -12, 28, -14}, at(-9, -76), at(-1, -78), {-10, -8, 50}, {5, -13, 40}}},
      {2, {{0, -35, -12, -24, 25, -12}, at(-20, -73), at(-13, -76), {-16, -17, 55}, {-6, -14, 50}, shout}},
      {3, {{1, -35, 4, 4, 20, 0}, at(2, -76, fist, -1), at(16, -76), {-16, -14, 55}, {4, -15, 40}, shout}},
      {4, {{0, -32, 32, 22, 0, 20}, at(33, -24), at(38, -29), {-17, -9, 45}, {8, -12, 25}, shout}},
      {5, {{-2, -22, 42, 20, 5, 18}, at(24, -10), at(32, -13), {-21, 0, 45}, {12, 0}, shout}},
  };
  return {"special_move_3_attack_finish", once(6), kBreeze, keys, {{4, "-6,-80 24,-72 42,-48 39,-18", 19}}};
}

Action healing() {
  const Pose mending = {{0, -33, 0, 4, 62, 12}, {3, 11, open}, {13, 7, sign},
                        {-11, 0, 0, 0.2},       {10, 0},       focus};
  // Begins and ends on a calm guard. Between them the open hands are brought in from wide apart,
  // and key 6 jolts the mending pose by -14 before she relaxes.
  const std::vector<Key> keys = {
      {0, kGuard.with(calm)},
      {2, {{0, -33, -2, -6, 72, -8}, {-16, 11, open, -1}, {16, 10, open}, {-12, 0, 0, 0.2}, {11, 0}, focus}},
      {4, mending},
      {6, mending.jolted(-14).swayed(0, -1)},
      {8, kGuard.swayed(0, -1, -4).with(calm)},
  };
  return {"special_move_4_cast", once(9), kUpdraught, keys};
}

}  // namespace

Actions special_moves() {
  return {quake_cast(),    quake_run(),       quake_start(),    quake_loop(),     quake_finish(),
          tremor_cast(),   tremor_start(),    tremor_loop(),    tremor_finish(),  avalanche_cast(),
          avalanche_run(), avalanche_start(), avalanche_lift(), avalanche_slam(), healing()};
}

}  // namespace bake::fighters::ilvra
