#include "fighters/ilvra/parts.h"

namespace bake::fighters::ilvra {
namespace {

constexpr Pose kPounding = {{3, -19, 48, 22, -25, 20}, {6, 18}, {-13, -2}, {-18, 0, 55}, {15, 0}, shout};
constexpr Pose kCrushing = {{-1, -19, 46, 24, 15, 22}, {9, 18}, {8, 19}, {-19, 0, 25, 0.6}, {16, 0}, shout};

Action quake_cast() {
  const Pose cocked = {{-3, -25, 14, 10, 72, 2}, {-11, 7}, {16, 5, open}, {-19, 0, 10, 0.5}, {15, 0}};
  const std::vector<Key> keys = {
      {0, kGuard},
      {2, {{0, -29, 4, 8, 60, 10}, {6, 10}, {5, 8, palm}, {-15, 0, 0, 0}, {14, 0}, focus}},
      {5, {{0, -27, 6, 12, 62, 14}, {7, 10}, {4, 8, palm}, {-16, 0, 0, -0.3}, {15, 0}, focus}},
      {8, cocked},
      {10, cocked.swayed(-1, 1, 3)},
  };
  return {"special_move_1_cast", once(11), kUpdraught, keys};
}

Action quake_run() {
  return {"special_move_1_run", looping(6), kRush, carrying(running(), {-13, 6}, {13, 1})};
}

Action quake_start() {
  const std::vector<Key> keys = {
      {0, {{-2, -27, 4, 4, 70, 0}, {-13, 0, fist, -1}, {15, 3, open}, {-17, 0, 10, 0.6}, {14, 0}}},
      {1, {{0, -36, -6, -10, 70, -4}, {-9, -17, fist, -1}, {16, -1, open}, {-11, 0, 45}, {12, -12, 20}}},
      {2, {{3, -37, 12, 4, 25, 10}, {6, -20}, {10, 10, open}, {-13, -7, 50}, {14, -9, 15}, shout}},
      {3, kPounding.swayed(0, 1, 3)},
      {5, kPounding},
  };
  return {"special_move_1_attack_start", once(6), kBreeze, keys, {{3, "4,-80 30,-64 36,-34 27,-2", 16}}};
}

Action quake_loop() {
  return {"special_move_1_attack_loop", looping(2), kUpdraught, straining(kPounding)};
}

Action quake_finish() {
  const std::vector<Key> keys = {
      {0, kPounding},
      {1, kPounding.swayed(0, 1, 3)},
      {2, {{1, -23, 30, 14, 0, 8}, {7, 17}, {2, 10}, {-17, 0, 40}, {15, 0}}},
      {3, {{0, -28, 14, 12, 30, 2}, {9, 10}, {11, 5}, {-15, 0, 20, 0.7}, {13, 0}}},
  };
  return {"special_move_1_attack_finish", once(4), kGust, keys};
}

// On the spot she uses both fists.
Action tremor_cast() {
  const Pose rooted = {{0, -22, 6, 10, 76, 6}, {-9, 14}, {10, 14, fist, -1}, {-18, 0, 0, -0.8}, {18, 0}};
  const std::vector<Key> keys = {
      {0, kGuard},
      {3, {{-3, -32, -10, 2, 72, 0}, {-13, 8}, {14, 2}, {-11, 0, 0, -0.2}, {17, -18, 10}}},
      {5, rooted.swayed(0, 2, 6).with(shout)},
      {7, rooted.with(focus)},
      {10, rooted.swayed(0, 1, 4)},
  };
  return {"special_move_2_cast", once(11), kUpdraught, keys};
}

Action tremor_start() {
  const std::vector<Key> keys = {
      {0, {{0, -27, 2, 0, 60, -4}, {-12, -5, fist, -1}, {13, -7}, {-17, 0, 0, -0.3}, {17, 0}}},
      {1, {{0, -34, -6, -12, 35, -14}, {1, -21}, {-3, -21}, {-15, 0, 25, 0.4}, {15, 0, 15}}},
      {2, {{1, -36, 4, -2, 20, 0}, {8, -19}, {6, -20}, {-14, 0, 45, 0.6}, {15, 0, 30}, shout}},
      {3, kCrushing.swayed(0, 1, 3)},
      {5, kCrushing},
  };
  return {"special_move_2_attack_start", once(6), kBreeze, keys, {{3, "6,-82 30,-64 35,-34 26,-2", 18}}};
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
  const Pose coiled = {{-2, -22, 30, 14, 55, 0}, {-12, 8}, {11, 3}, {-22, 0, 40}, {13, 0}};
  const std::vector<Key> keys = {
      {0, kGuard},
      {2, {{0, -29, 8, 16, 68, 16}, {2, 12}, {-1, 12, fist, -1}, {-15, 0, 0, -0.3}, {15, 0}, focus}},
      {4,
       {{0, -31, -4, -12, 80, -20}, {-17, -8, claw, -1}, {17, -8, claw}, {-16, 0, 0, -0.5}, {16, 0}, shout}},
      {6, {{0, -30, -4, -14, 80, -22}, {-15, -10, fist, -1}, {15, -10}, {-16, 0, 0, -0.5}, {16, 0}, shout}},
      {9, coiled},
      {10, coiled.swayed(-1, 1, 2)},
  };
  return {"special_move_3_cast", once(11), kUpdraught, keys};
}

Action avalanche_run() {
  return {"special_move_3_run", looping(6), kRush, carrying(running(), {10, 4}, {13, 0})};
}

Action avalanche_start() {
  const Pose left = {{4, -27, 18, 8, 66, 4}, {1, 9}, {21, 2}, {-18, 0, 25}, {18, 0}, shout};
  const Pose right = {{6, -26, 22, 8, -35, 5}, {21, 2}, {0, 8}, {-18, 0, 40}, {18, 0}, shout};
  const std::vector<Key> keys = {
      {0, {{-2, -26, 8, 12, 75, 4}, {-9, 8}, {14, 1}, {-18, 0, 10, 0.6}, {16, 0}}},
      {1, right},
      {2, left},
      {3, right.with({21, -2}, {1, 9})},
      {4, left.with({-4, 9}, {21, 5})},
      {5, right.swayed(2, 1, 3)},
      {6, right.swayed(0, 3, 6).with({14, 9}, {5, 5})},
  };
  const std::vector<Smear> smears = {
      {1, "2,-41 28,-40 53,-38", 13}, {2, "6,-40 28,-40 51,-39", 12}, {3, "4,-40 28,-43 53,-44", 12},
      {4, "6,-41 28,-38 50,-35", 12}, {5, "0,-40 28,-39 57,-37", 15},
  };
  return {"special_move_3_attack_start", once(7), kGust, keys, smears};
}

// The uppercut that lifts the opponent, and the crouch before she leaps after them.
Action avalanche_lift() {
  const std::vector<Key> keys = {
      {0, {{1, -21, 26, 18, 60, 8}, {-5, 15}, {11, 1}, {-17, 0, 20, 0.7}, {15, 0}}},
      {1, {{5, -24, 22, 8, 5, 0}, {16, 9}, {5, 6}, {-16, 0, 35}, {16, 0}, shout}},
      {2, {{8, -34, 6, -8, -28, -14}, {14, -16}, {-3, 12}, {-10, 0, 55}, {15, 0, 10}, shout}},
      {3, {{8, -36, 2, -12, -36, -20}, {9, -21}, {-5, 13}, {-7, 0, 60}, {14, 0, 25}, shout}},
      {4, {{3, -26, 16, 6, 15, -12}, {4, 6}, {4, 10}, {-11, 0, 30}, {13, 0}}},
      {5, {{0, -20, 28, 10, 30, -12}, {-10, 13}, {-6, 14}, {-11, 0, 25}, {12, 0}}},
  };
  return {"special_move_3_attack_loop", once(6), kBreeze, keys, {{2, "14,-10 35,-26 42,-52 32,-80", 16}}};
}

Action avalanche_slam() {
  const std::vector<Key> keys = {
      {0, {{0, -36, 4, -6, 30, -16}, {3, -19}, {6, -19}, {-5, -0.5, 55}, {3, -3, 50}}},
      {1, {{0, -36, -6, -12, 28, -14}, {-3, -20}, {-2, -20}, {-10, -8, 50}, {5, -13, 40}}},
      {3, {{0, -35, -12, -24, 25, -12}, {-12, -15}, {-11, -15}, {-16, -17, 55}, {-6, -14, 50}, shout}},
      {4, {{6, -32, 36, 22, 0, 20}, {17, 13}, {17, 10}, {-12, -9, 45}, {12, -12, 25}, shout}},
      {5, {{3, -22, 42, 20, 5, 18}, {12, 17}, {13, 15}, {-16, 0, 45}, {15, 0}, shout}},
  };
  return {"special_move_3_attack_finish", once(6), kBreeze, keys, {{4, "-10,-78 26,-74 48,-48 44,-14", 19}}};
}

Action healing() {
  const Pose mending = {{0, -33, 0, 4, 58, 12}, {9, 5, open}, {0, 7, open, 0.5},
                        {-10, 0, 0, 0.2},       {9, 0},       focus};
  const std::vector<Key> keys = {
      {0, kGuard.with(calm)},
      {2, {{0, -33, -2, -6, 70, -8}, {-13, 12, open}, {15, 10, open}, {-11, 0, 0, 0.2}, {10, 0}, focus}},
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
