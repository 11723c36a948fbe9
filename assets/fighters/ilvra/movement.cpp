/*
 * Poses the fighter for everything she does outside of attacking and being hit. Each small maker
 * returns one Action: a name, a timing, a wind setting and a list of keys, where a key pairs a
 * frame number with a pose. Many makers write out one main pose and get the others from it with
 * swayed or with, so an edit to that pose moves the whole action. movement() collects the results,
 * and running() is shared with the special moves.
 */
#include "fighters/ilvra/parts.h"

namespace bake::fighters::ilvra {
namespace {

Action entrance() {
  return {"blinkor_no_jutsu", looping(2), kFalling,
          straining({{0, -31, 12, 12, 55, 14}, {-13, -9, fist, -1}, {9, 15}, {-7, -10, 45}, {8, -2, 20}})};
}

// A boxer's bob and weave.
Action idle() {
  // Both later keys are made from kGuard, so a change to the guard carries through the bob. The
  // lean goes 0, 0.5, -0.5, to either side of the guard.
  const std::vector<Key> keys = {
      {0, kGuard},
      {2, kGuard.swayed(0.5, 1, 1).with({4, 11}, {11.5, -0.5})},
      {4, kGuard.swayed(-0.5, 0.5).with({4, 11.5}, {11, 0.5})},
  };
  return {"idle", looping(6), kBreeze, keys};
}

Action run() {
  return {"run", looping(6), kRush, running()};
}

Action jump() {
  const Pose soaring = {{0, -35, 4, -4, 40, -10}, {-6, 16}, {10, -9}, {-6, -1, 45}, {8, -15, 25}};
  return {"jump", looping(3), kRising, {{0, soaring}, {1, soaring.with({-7, 15.5}, {10, -10})}}};
}

Action descent() {
  const Pose dropping = {{0, -32, 10, 12, 60, 12}, {-9, 12}, {13, 0}, {-12, -8, 35}, {12, -6, 15}};
  return {"jump_idle", looping(4), kFalling, {{0, dropping}, {2, dropping.with({-10, 11}, {13, -1.5})}}};
}

Action block() {
  const Pose shelled = {{-5, -26, 4, 18, 20, 14}, {16, -5}, {17, -10}, {-19, 0, 15, 0.8}, {13, 0}};
  return {"block", looping(4), kBreeze, {{0, shelled}, {2, shelled.swayed(0, 0.5, 1)}}};
}

// Knocks her fists together, then flexes.
Action charge() {
  const Pose flexing = {
      {0, -27, 0, -6, 78, -10}, {-13, -5, fist, -1}, {13, -5}, {-16, 0, 0, -0.7}, {16, 0}, shout};
  // In key 1 both fists are given {0, 12} and so meet; in key 2 they press past each other to {1,
  // 13} and {-1, 13}. Keys 3 to 6 are all the flexing pose, and the 3 handed to looping is the
  // first of them.
  const std::vector<Key> keys = {
      {0, {{0, -30, 2, 0, 70, 0}, {-13, 8, fist, -0.7}, {14, 8}, {-15, 0, 0, 0}, {14, 0}}},
      {1, {{0, -28, 8, 14, 70, 14}, {0, 12}, {0, 12, fist, -1}, {-16, 0, 0, -0.4}, {15, 0}, focus}},
      {2, {{0, -26, 10, 18, 72, 18}, {1, 13}, {-1, 13, fist, -1}, {-16, 0, 0, -0.6}, {16, 0}, focus}},
      {3, flexing},
      {4, flexing.swayed(0.5, 0.5, 1)},
      {5, flexing.swayed(0, 1, 2)},
      {6, flexing.swayed(-0.5, 0.5, 1)},
  };
  return {"chakra_charge", looping(7, 3), kUpdraught, keys};
}

Action back_dash() {
  const Pose skipping = {{-6, -33, 10, 14, 30, 8}, {11, 3}, {12, 0}, {-17, -4, 35}, {10, -4, 35}};
  // Frames count from 0, so the last key of a once(5) action is 4. Keep the two in step when
  // adding a frame.
  const std::vector<Key> keys = {
      {0, {{-3, -27, 4, 14, 35, 6}, {10, 5}, {12, 1}, {-15, 0, 0, 0.7}, {13, 0, -15}}},
      {1, skipping},
      {3, skipping.swayed(-1, 2, 3)},
      {4, {{-5, -26, 16, 12, 36, 4}, {10, 6}, {12, 2}, {-21, 0, 20, 0.7}, {11, 0}}},
  };
  return {"back_dash", once(5), kRetreat, keys};
}

// Charges in behind a gauntlet.
Action forward_dash() {
  const Pose ramming = {{-6, -27, 32, 8, 62, 6}, {-15, 9}, {21, 3}, {-34, -4, 50}, {8, -5, 20}, shout};
  const std::vector<Key> keys = {
      {0, {{1, -24, 30, 16, 35, 10}, {7, 6}, {11, 1}, {-20, 0, 45}, {13, 0}}},
      {1, ramming},
      {3, ramming.swayed(1, -1, 2)},
      {4, ramming.swayed(0, 1, -3)},
  };
  // The smears sit on frames 1 and 3, the same numbers as the two ramming keys. Move a key and its
  // smear has to move too.
  const std::vector<Smear> smears = {
      {1, "0,-35 24,-34 48,-34", 14},
      {3, "2,-36 26,-35 49,-35", 14},
  };
  return {"forward_dash", once(5), kRush, keys, smears};
}

Action stance() {
  const Pose saluting = {{0, -27, 2, 4, 64, 8}, {10, 9}, {10, 8, sign}, {-15, 0, 0, -0.4}, {14, 0}, focus};
  const std::vector<Key> keys = {
      {0, kGuard},
      {1, {{0, -31, 2, 0, 60, 0}, {-3, 12}, {16, 6, open}, {-15, 0, 0, 0.2}, {13, 0}}},
      {3, saluting},
      {5, saluting.swayed(0, 0.5, 1)},
  };
  return {"jutsu_stance", looping(7, 3), kGust, keys};
}

Action victory() {
  const Pose flexing = {{0, -34, -2, -6, 70, -6}, {-4, 14}, {13, -9}, {-11, 0, 0, 0}, {10, 0}, grin};
  // Key 5 names both hands again after the sway: the first stays at {-4, 14} and only the second
  // shifts, from 13 to 11.5.
  const std::vector<Key> keys = {
      {0, kGuard.with(calm)},
      {1, {{0, -29, 8, 14, 68, 10}, {2, 12}, {-1, 12, fist, -1}, {-13, 0, 0, 0}, {12, 0}, shout}},
      {2, {{0, -35, -3, -8, 70, -12}, {-6, 15}, {8, -21}, {-11, 0, 10, 0}, {10, 0}, grin}},
      {3, flexing},
      {5, flexing.swayed(0, 0.5, 1).with({-4, 14}, {11.5, -9})},
  };
  return {"victory", looping(8, 3), kBreeze, keys};
}

}  // namespace

// Left outside the unnamed namespace because both carrying runs in the special moves are built on
// these same strides. A change to body or legs here alters three actions.
std::vector<Key> running() {
  const Pose contact = {{1, -30, 18, 10, 50, 4}, {-10, 10}, {11, 4}, {17, -1, -12}, {-20, -9, 40}};
  const Pose passing = {{1, -27, 22, 12, 30, 7}, {0, 12}, {5, 11}, {0, 0}, {-8, -12, 40}};
  const Pose flight = {{2, -32, 19, 8, 10, 3}, {11, 4}, {-11, 9}, {-22, -3, 45}, {16, -9, 20}};
  return strides(contact, passing, flight);
}

// The makers above are private to this file, so an action that is not listed here never reaches
// the character.
Actions movement() {
  return {entrance(), idle(),      run(),          jump(),   descent(), block(),
          charge(),   back_dash(), forward_dash(), stance(), victory()};
}

}  // namespace bake::fighters::ilvra
