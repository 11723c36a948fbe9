/*
 * Builds the everyday clips, from waiting and running to the victory. Many are one base pose and a
 * slightly swayed copy of it, which the loop moves between. The charge, the stance and the victory
 * open in guard, where idle also starts, so they can follow it without a jump. The running keys
 * are shared with other moves.
 */
#include "fighters/veyl/parts.h"

namespace bake::fighters::veyl {
namespace {

Action entrance() {
  return {
      "blinkor_no_jutsu", looping(2), kFalling,
      straining({{0, -40, 0, 0, 50, 8}, {11, 3, blade}, {2, 4, blade}, {-1, -0.5, 55}, {1, -8, 55}, focus})};
}

// Halfway through the six frames the body sinks by 0.7 while the hands are lifted by 0.5 and 1, so
// he breathes and does not move as one stiff block.
Action idle() {
  return {"idle",
          looping(6),
          kBreeze,
          {{0, kGuard}, {3, kGuard.swayed(0, 0.7, 1).with({-2, 16.5}, {19, 3, blade})}}};
}

Action run() {
  return {"run", looping(6), kRush, running()};
}

Action jump() {
  const Pose soaring = {
      {0, -40, 2, -8, 50, -10}, {-9, 21, blade}, {9, 3, blade}, {-4, -0.5, 55}, {3, -17, 50}};
  return {"jump", looping(4), kRising, {{0, soaring}, {2, soaring.with({-10, 20, blade}, {9, 2, blade})}}};
}

Action descent() {
  const Pose gliding = {
      {0, -42, 6, 4, 56, 12}, {-22, 9, blade, -1}, {12, 2, blade}, {-7, -15, 50}, {7, -3, 50}};
  return {"jump_idle",
          looping(5),
          kFalling,
          {{0, gliding}, {2, gliding.with({-23, 7, blade, -1}, {12, 1, blade})}}};
}

Action block() {
  const Pose parrying = {{-6, -35, -6, 8, 34, 8}, {17, -8, blade}, {17, 4}, {-18, 0, 0, 0.7}, {13, 0}};
  return {"block", looping(5), kBreeze, {{0, parrying}, {2, parrying.swayed(0, 0.5, 1)}}};
}

// The hands cross on frame 2, part on frame 3 and are spread on frame 4. looping(9, 4) names that
// last frame, so the way in from guard plays once and the hold repeats; if the summoning key
// moves, the second number must move with it. The stance does the same with frame 3.
Action charge() {
  const Pose summoning = {
      {0, -38, -2, -10, 76, -18}, {-16, 13, claw, -1}, {16, 13, claw}, {-12, 0, 0, -0.4}, {12, 0}, focus};
  const std::vector<Key> keys = {
      {0, kGuard},
      {2, {{0, -36, 4, 16, 60, 18}, {13, 4, blade}, {3, 6, blade, 0.5}, {-12, 0, 0, 0}, {12, 0}, focus}},
      {3, {{0, -37, 0, 2, 70, 0}, {-6, 15, open, -0.4}, {11, 14, open}, {-12, 0, 0, -0.2}, {12, 0}, focus}},
      {4, summoning},
      {6, summoning.swayed(0, -0.5, -2).with({-17, 11, claw, -1}, {17, 11, claw})},
  };
  return {"chakra_charge", looping(9, 4), kUpdraught, keys};
}

// The feet are off the ground from frame 1 to frame 3 and down again on frame 4.
Action back_dash() {
  const Pose gliding = {{-6, -38, 6, 4, 55, 4}, {-12, 14, open}, {21, 6, blade}, {-19, -5, 45}, {14, -4, 50}};
  const std::vector<Key> keys = {
      {0, {{-3, -33, -2, 6, 55, 2}, {-3, 15}, {16, 6, blade}, {-13, 0, 0, 0.6}, {12, 0, -15}}},
      {1, gliding},
      {3, gliding.swayed(-1, 1, 2)},
      {4, {{-5, -33, 6, 2, 56, 0}, {-7, 15}, {18, 7, blade}, {-19, 0, 0, 0.6}, {12, 0, -10}}},
  };
  return {"back_dash", once(5), kRetreat, keys};
}

// A fencer's running thrust.
Action forward_dash() {
  const Pose thrusting = {
      {-4, -30, 38, 0, 70, 4}, {-24, 4, blade}, {24, 3, blade}, {-38, -8, 55}, {10, -10, 45}};
  const std::vector<Key> keys = {
      {0, {{0, -30, 24, 4, 55, 4}, {-15, 13}, {14, 5, blade}, {-22, 0, 40}, {14, 0}}},
      {1, thrusting},
      {3, thrusting.swayed(1, -1, 2)},
      {4, thrusting.swayed(0, 1, -3)},
  };
  const std::vector<Smear> smears = {
      {1, "0,-40 22,-39 47,-38", 8},
      {3, "0,-40 22,-39 48,-38", 8},
  };
  return {"forward_dash", once(5), kRush, keys, smears};
}

Action stance() {
  const Pose sealing = {{0, -38.5, 0, 0, 50, 4}, {-4, 16}, {12, 3, sign}, {-9, 0, 0, 0.3}, {8, 0}, focus};
  const std::vector<Key> keys = {
      {0, kGuard},
      {1, {{0, -38, 0, -3, 54, 0}, {-3, 16}, {19, 9, open}, {-11, 0, 0, 0.3}, {10, 0}}},
      {3, sealing},
      {6, sealing.swayed(0, 0.5, 1)},
  };
  return {"jutsu_stance", looping(9, 3), kGust, keys};
}

// Snaps a flame alight on frame 7, closes his fist on it and straightens his mask.
Action victory() {
  // The raised hand is placed with at, in the same coordinates as the flames, whose paths end at
  // 28,-61 beside it. Move the hand and the flames must move too.
  const Pose flourish = {
      {0, -39.5, -2, -5, 62, -4}, {-2, 17}, at(27, -59, claw), {-7, 0, 0, 0.3}, {7, 0}, calm};
  const std::vector<Key> keys = {
      {0, kGuard.with(calm)},
      {3, {{0, -39.5, 0, 0, 55, 6}, {-2, 17}, {9, 6}, {-8, 0, 0, 0.3}, {8, 0}, focus}},
      {6, {{0, -39.5, 0, -2, 55, 0}, {-2, 17}, {13, -2, sign}, {-7, 0, 0, 0.3}, {7, 0}, calm}},
      {7, flourish.swayed(0, 0, -3)},
      {10, flourish},
      {11, flourish.with(flourish.near_hand, at(24, -58)).with(focus)},
      {13, {{-1, -39, 2, 4, 66, 10}, {-16, 16, open}, {11, -3, sign}, {-9, 0, 0, 0}, {8, 0}, focus}},
      {15, {{0, -39.5, -2, -4, 70, 8}, {-4, 17}, {8, -7, sign}, {-10, 0, 0, -0.3}, {9, 0}, grin}},
  };
  // The flame shrinks from 11 to 7 over frames 7 to 10 and is gone when the hand closes on frame
  // 11. It goes in the argument after the smears, hence the empty braces below.
  const std::vector<Smear> flames = {
      {7, "27,-88 30,-78 26,-70 28,-61", 11},
      {8, "31,-83 26,-75 29,-68 28,-61", 9},
      {9, "25,-80 29,-74 27,-67 28,-61", 8},
      {10, "30,-77 26,-72 28,-66 28,-61", 7},
  };
  return {"victory", looping(16, 15), kBreeze, keys, {}, flames};
}

}  // namespace

// strides makes the whole cycle from three poses. The feet are farthest apart at contact, and the
// body is lowest in passing, at 33, and highest in flight, at 37, with both feet in the air. The
// spear run borrows these keys, so a change here shows there too.
std::vector<Key> running() {
  const Pose contact = {
      {1, -35, 20, 0, 44, 4}, {-15, 14, blade}, {12, 8, blade}, {22, -1, -5}, {-26, -10, 50}};
  const Pose passing = {{1, -33, 22, 2, 28, 5}, {-6, 19, blade}, {3, 17, blade}, {1, 0}, {-12, -15, 50}};
  const Pose flight = {
      {2, -37, 21, -1, 12, 3}, {11, 8, blade}, {-16, 13, blade}, {-27, -4, 55}, {16, -13, 30}};
  return strides(contact, passing, flight);
}

Actions movement() {
  return {entrance(), idle(),      run(),          jump(),   descent(), block(),
          charge(),   back_dash(), forward_dash(), stance(), victory()};
}

}  // namespace bake::fighters::veyl
