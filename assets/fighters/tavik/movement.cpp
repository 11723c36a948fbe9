#include "fighters/tavik/parts.h"

namespace bake::fighters::tavik {
namespace {

Action entrance() {
  return {"blinkor_no_jutsu", looping(2), kFalling,
          straining(
              {{0, -33, 6, 8, 40, 6}, {10, 3, sign}, {19, -7, blade}, {-2, -0.5, 55}, {4, -19, 40}, focus})};
}

Action idle() {
  return {
      "idle", looping(4), kBreeze, {{0, kGuard}, {2, kGuard.swayed(0, 1, 1).with({9, 6.5}, {15, 1, blade})}}};
}

Action run() {
  return {"run", looping(6), kRush, running()};
}

Action jump() {
  const Pose soaring = {
      {0, -36, 8, -8, 35, -12}, {-12, 14, open}, {10, -15, blade}, {-7, -2, 55}, {7, -21, 35}};
  return {"jump", looping(4), kRising, {{0, soaring}, {2, soaring.with({-13, 13, open}, {9, -16, blade})}}};
}

Action descent() {
  const Pose tucked = {
      {0, -33, 16, 14, 45, 12}, {-17, -3, open, -1}, {18, 0, open}, {-7, -13, 45}, {10, -6, 35}};
  return {"jump_idle",
          looping(4),
          kFalling,
          {{0, tucked}, {2, tucked.with({-17, -5, open, -1}, {18, -2, open})}}};
}

Action block() {
  const Pose braced = {{-4, -26, 6, 18, 22, 12}, {13, -6}, {9, -9}, {-18, 0, 0, 0.6}, {12, 0}};
  return {"block", looping(4), kBreeze, {{0, braced}, {2, braced.swayed(0, 0.5, 1)}}};
}

Action charge() {
  const Pose roaring = {{0, -26, 0, -8, 72, -12}, {-8, 12, fist, 1}, {9, 12, fist, -1},
                        {-16, 0, 0, -0.7},        {16, 0},           shout};
  const std::vector<Key> keys = {
      {0, kGuard},
      {2, {{0, -25, 14, 26, 55, 22}, {11, 0}, {1, 2, fist, 0.4}, {-16, 0, 0, 0}, {16, 0}, focus}},
      {4, roaring},
      {5, roaring.swayed(0.5, 0.5, 1)},
      {6, roaring.swayed(0, 1, 2)},
      {7, roaring.swayed(-0.5, 0.5, 1)},
  };
  return {"chakra_charge", looping(8, 4), kUpdraught, keys};
}

// A back handspring.
Action back_dash() {
  const std::vector<Key> keys = {
      {0, {{-3, -29, -22, -26, 30, -40}, {-6, -18, open}, {2, -19, open}, {-4, 0, 35}, {9, -2, 40}}},
      {1, {{3, -38, -120, -30, 20, -150}, {-6, 19, palm}, {-1, 19, palm}, {30, -24, 45}, {22, -58, 45}}},
      {2, {{-1, -40, -195, 20, 20, -190}, {1, 20, palm}, {6, 19, palm}, {-6, -68, 45}, {-31, -42, 45}}},
      {3, {{-4, -27, 52, 22, 30, 25}, {-3, 18, open}, {10, 15, open}, {-19, 0, 35}, {-4, -9, 30}}},
      {4, {{-4, -22, 34, 12, 45, 0}, {-16, 5, open}, {7, 18, claw}, {-23, 0, 25, 0.6}, {10, 0}}},
  };
  return {
      "back_dash", once(5), kRetreat, keys, {{1, "26,-4 36,-28 26,-58", 6}, {2, "26,-54 2,-74 -30,-52", 6}}};
}

// Ends in a flying knee behind a raised elbow.
Action forward_dash() {
  const Pose flying = {{5, -31, 26, 10, 35, 0}, {-15, 9}, {13, -2}, {-25, -9, 50}, {15, -17, 50}, shout};
  const std::vector<Key> keys = {
      {0, {{3, -24, 42, 10, 40, 8}, {-14, 6}, {14, 0}, {-22, 0, 45}, {13, 0}}},
      {1, flying},
      {3, flying.swayed(1, -1, 3)},
      {4, flying.swayed(1, 1, -3)},
  };
  return {"forward_dash",
          once(5),
          kRush,
          keys,
          {{1, "-46,-20 -30,-21 -6,-22", 5}, {3, "-48,-30 -30,-31 -6,-31", 4}}};
}

Action stance() {
  const Pose sealing = {{0, -27, 4, 4, 42, 4}, {14, 4, sign}, {6, 3, sign},
                        {-15, 0, 0, -0.4},     {14, 0},       focus};
  const std::vector<Key> keys = {
      {0, kGuard},
      {1, {{0, -30, 4, 0, 55, 0}, {-6, 13, open}, {15, 7, open}, {-15, 0, 0, 0.2}, {14, 0}}},
      {3, sealing},
      {5, sealing.swayed(0, 0.5, 1)},
  };
  return {"jutsu_stance", looping(7, 3), kGust, keys};
}

Action victory() {
  const Pose cheering = {{0, -35, -2, -7, 62, -6}, {-2, 13}, {7, -20}, {-9, 0, 0, 0.2}, {9, 0}, grin};
  const std::vector<Key> keys = {
      {0, {{0, -25, 18, 16, 45, 12}, {6, 10}, {6, 7}, {-12, 0, 0, 0.5}, {11, 0}, calm}},
      {1, {{0, -41, 0, -8, 55, -12}, {-8, 14}, {6, -22}, {-5, -7, 50}, {6, -16, 40}, grin}},
      {2, cheering},
      {5, cheering.swayed(0, 0.5, 1).with({-2, 13}, {7, -18.5})},
  };
  return {"victory", looping(8, 2), kGust, keys};
}

}  // namespace

std::vector<Key> running() {
  const Pose contact = {
      {2, -31, 28, 6, 48, 6}, {-14, 7, blade}, {11, 3, blade}, {20, -1, -10}, {-23, -13, 45}};
  const Pose passing = {{2, -28.5, 32, 6, 26, 8}, {-3, 13, blade}, {4, 12, blade}, {1, 0}, {-9, -16, 45}};
  const Pose flight = {{3, -33, 30, 2, 6, 4}, {11, 2, blade}, {-15, 5, blade}, {-24, -5, 50}, {15, -16, 20}};
  return strides(contact, passing, flight);
}

Actions movement() {
  return {entrance(), idle(),      run(),          jump(),   descent(), block(),
          charge(),   back_dash(), forward_dash(), stance(), victory()};
}

}  // namespace bake::fighters::tavik
