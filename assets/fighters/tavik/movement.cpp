/*
 * Builds the actions with which Tavik moves, guards, gathers himself and celebrates, each from a
 * name, a timing and poses that are mostly keyed by frame. Where an action holds a pose, the pose
 * is written once and its later keys are taken from it with swayed() and with(), so the feet stay
 * put. y grows downward: hips at -25 are 25 above the floor. movement() gathers the list.
 */
#include "fighters/tavik/parts.h"

namespace bake::fighters::tavik {
namespace {

Action entrance() {
  return {
      "blinkor_no_jutsu", looping(2), kFalling,
      straining(
          {{0, -35, 6, 8, 60, 6}, {-19, -6, blade, -1}, {11, 5, sign}, {-2, -0.5, 55}, {4, -19, 40}, focus})};
}

Action idle() {
  // with() comes last and replaces both hands whole, so in the second key they count from the
  // shoulders, whatever kGuard has pinned.
  return {"idle",
          looping(4),
          kBreeze,
          {{0, kGuard}, {2, kGuard.swayed(0, 1, 1).with({4, 10.5}, {16, 0, blade})}}};
}

Action run() {
  return {"run", looping(6), kRush, running()};
}

Action jump() {
  const Pose soaring = {
      {0, -37, 12, -12, 40, -14}, {-15, 13, open}, {12, 2, blade}, {-9, -2, 55}, {8, -24, 45}};
  return {"jump", looping(4), kRising, {{0, soaring}, {2, soaring.with({-16, 12, open}, {12, 1, blade})}}};
}

Action descent() {
  const Pose tucked = {
      {0, -34, 24, 14, 50, 14}, {-19, -8, blade, -1}, {12, 14, blade}, {-5, -17, 45}, {13, -7, 40}};
  return {"jump_idle",
          looping(4),
          kFalling,
          {{0, tucked}, {2, tucked.with({-18, -10, blade, -1}, {13, 13, blade})}}};
}

Action block() {
  const Pose braced = {{-5, -25, 4, 16, 30, 10}, {16, 0}, {13, -7}, {-20, 0, 0, 0.6}, {14, 0}};
  return {"block", looping(4), kBreeze, {{0, braced}, {2, braced.swayed(0, 0.5, 1)}}};
}

Action charge() {
  const Pose roaring = {{0, -25, 0, -8, 72, -12},
                        {-12, 16, fist, 0.8},
                        {13, 15, fist, -0.8},
                        {-17, 0, 0, -0.7},
                        {17, 0},
                        shout};
  // Keys 4 to 7 carry the hips round a small ring, by 0,0 then 0.5,0.5 then 0,1 then -0.5,0.5, so
  // the step from 7 back to 4 is no larger than the others. Over keys 1 to 4 the near leg's bend
  // falls from 0.2 to -0.7, which turns its knee past the viewer.
  const std::vector<Key> keys = {
      {0, kGuard},
      {1, {{0, -26, 14, 16, 55, 12}, {9, 7}, {8, 5}, {-17, 0, 0, 0.2}, {16, 0}, focus}},
      {2, {{0, -24, 16, 26, 55, 22}, {12, 3}, {3, 5, fist, 0.4}, {-17, 0, 0, 0}, {17, 0}, focus}},
      {3, {{0, -26, 4, 6, 68, 0}, {-7, 14}, {8, 14, fist, -0.6}, {-17, 0, 0, -0.5}, {17, 0}, shout}},
      {4, roaring},
      {5, roaring.swayed(0.5, 0.5, 1)},
      {6, roaring.swayed(0, 1, 2)},
      {7, roaring.swayed(-0.5, 0.5, 1)},
  };
  return {"chakra_charge", looping(8, 4), kUpdraught, keys};
}

// A back handspring.
Action back_dash() {
  // Each of the five frames has its own key, and keys 2 and 3 should stay neighbours: the lean
  // goes from -192 to 56, which is -304 plus a full turn. between() would mix the numbers as they
  // stand and swing the body forward.
  const std::vector<Key> keys = {
      {0, {{-3, -30, -24, -26, 30, -40}, {-12, -17, open}, {-2, -21, open}, {-2, 0, 35}, {10, -2, 40}}},
      {1, {{5, -44, -112, -36, 20, -150}, {-10, 20, open}, {-4, 22, open}, {34, -28, 45}, {30, -62, 45}}},
      {2, {{-1, -48, -192, 16, 20, -195}, {5, 22, open}, {-5, 22, open}, {3, -76, 45}, {-33, -48, 45}}},
      {3, {{-4, -29, 56, 22, 30, 25}, {0, 21, open}, {12, 17, open}, {-20, 0, 35}, {-6, -12, 30}}},
      {4, {{-4, -21, 36, 12, 50, 0}, {-20, 2, open, -1}, {5, 19, claw}, {-28, 0, 25, 0.6}, {10, 0}}},
  };
  // Each path ends near the far foot's place at its frame, and bows by well over 3, so it gets the
  // curved swing streaks.
  const std::vector<Smear> smears = {
      {1, "26,-6 41,-34 30,-66", 8},
      {2, "30,-60 0,-82 -34,-54", 8},
  };
  return {"back_dash", once(5), kRetreat, keys, smears};
}

// Ends in a flying punch.
Action forward_dash() {
  const Pose flying = {{-2, -29, 40, 8, 40, 6}, {-20, 4}, {19, 1}, {-34, -10, 55}, {9, -11, 50}, shout};
  const std::vector<Key> keys = {
      {0, {{1, -22, 48, 10, 40, 10}, {-17, 4}, {15, 2}, {-25, 0, 45}, {13, 0}}},
      {1, flying},
      {3, flying.swayed(1, -1, 3)},
      {4, flying.swayed(2, 1, -6)},
  };
  // Straight paths get the thrust streaks. The blow of frame 1 leaves a wisp on frame 2, but that
  // of frame 3 leaves none, as frame 4 is the last.
  const std::vector<Smear> smears = {
      {1, "-2,-39 22,-39 44,-39", 10},
      {3, "0,-39 22,-39 46,-39", 10},
  };
  return {"forward_dash", once(5), kRush, keys, smears};
}

Action stance() {
  const Pose sealing = {{0, -26, 6, 4, 45, 4}, {17, 7, sign}, {8, 6, sign},
                        {-17, 0, 0, -0.5},     {16, 0},       focus};
  const std::vector<Key> keys = {
      {0, kGuard},
      {1, {{0, -29, 4, 0, 60, 0}, {-13, 13, open}, {17, 9, open}, {-17, 0, 0, 0.2}, {16, 0}}},
      {3, sealing},
      {5, sealing.swayed(0, 0.5, 1)},
  };
  return {"jutsu_stance", looping(7, 3), kGust, keys};
}

Action victory() {
  const Pose cheering = {{0, -35, -2, -7, 62, -6}, {-2, 13}, {7, -20}, {-9, 0, 0, 0.2}, {9, 0}, grin};
  // Key 1 is the leap, with both feet off the floor; from key 2 on they are planted, and the hips
  // sink by just 0.5.
  const std::vector<Key> keys = {
      {0, {{0, -25, 18, 16, 45, 12}, {6, 10}, {6, 7}, {-12, 0, 0, 0.5}, {11, 0}, calm}},
      {1, {{0, -41, 0, -8, 55, -12}, {-8, 14}, {6, -22}, {-5, -7, 50}, {6, -16, 40}, grin}},
      {2, cheering},
      {5, cheering.swayed(0, 0.5, 1).with({-2, 13}, {7, -18.5})},
  };
  return {"victory", looping(8, 2), kGust, keys};
}

}  // namespace

// Outside the unnamed namespace, so other code can use the same run. Only the passing pose has a
// foot at y 0, and there the hips are lowest, 28.5 up against 33 in flight.
std::vector<Key> running() {
  const Pose contact = {
      {2, -31, 28, 6, 48, 6}, {-14, 7, blade}, {11, 3, blade}, {20, -1, -10}, {-23, -13, 45}};
  const Pose passing = {{2, -28.5, 32, 6, 26, 8}, {-3, 13, blade}, {4, 12, blade}, {1, 0}, {-9, -16, 45}};
  const Pose flight = {{3, -33, 30, 2, 6, 4}, {11, 2, blade}, {-15, 5, blade}, {-24, -5, 50}, {19, -11, 25}};
  return strides(contact, passing, flight);
}

Actions movement() {
  return {entrance(), idle(),      run(),          jump(),   descent(), block(),
          charge(),   back_dash(), forward_dash(), stance(), victory()};
}

}  // namespace bake::fighters::tavik
