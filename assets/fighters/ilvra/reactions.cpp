/*
 * Poses the fighter being hit, thrown, floored and getting up again. The five hits and falls each
 * hand a single pose and a signed amount to shudder, which supplies the keys. Lying and standing
 * up are posed step by step, and meet at nearly the same low pose.
 */
#include "fighters/ilvra/parts.h"

namespace bake::fighters::ilvra {
namespace {

Action struck() {
  return {"take_damage", looping(4), kBreeze,
          shudder({{-5, -29, -8, -8, 58, -15}, {-9, 16}, {16, 6, claw}, {-19, 0, 0, 0.7}, {14, 0, -20}, pain},
                  -12)};
}

Action struck_from_behind() {
  return {"take_backstab_damage", looping(5), kGust,
          shudder({{6, -27, 42, -38, 32, -16}, {-20, 4, claw}, {17, 10, claw}, {-19, -3, 45}, {16, 0}, pain},
                  -9)};
}

Action struck_in_the_air() {
  return {"take_air_damage", looping(5), kUpdraught,
          shudder({{-6, -32, 12, 26, 35, 20}, {7, 16}, {16, 9, claw}, {0, -4, 40}, {13, -10, 30}, pain}, 11)};
}

Action thrown_back() {
  return {
      "knock_back", looping(4), kFlung,
      shudder({{2, -28, -44, -12, 40, -52}, {2, 18, claw}, {18, -7, claw}, {22, -7, 40}, {28, -20, 30}, pain},
              -8)};
}

Action falling() {
  return {
      "fall_down", looping(4), kFalling,
      shudder(
          {{4, -23, -78, 2, 42, -74}, {-9, 10, claw, -1}, {3, -18, claw}, {30, -17, 40}, {23, -29, 30}, pain},
          6)};
}

Action lying() {
  // Height is negative upwards. The body goes -9, -13, -11, -7: it strikes the ground, rebounds by
  // 4, and sinks to rest. The poses must reach collapse in that order, and only the last has the
  // face `out`.
  const Pose impact = {
      {4, -9, -60, 6, 48, -50}, at(-24, -5, fist), {9, -16, claw}, {32, -9, 30}, {27, -20, 25}, pain};
  const Pose bounce = {
      {5, -13, -90, 2, 50, -84}, at(6, -4.5, fist, 0), {-7, -19, claw}, {31, -21, 30}, {23, -32, 25}, pain};
  const Pose drop = {
      {5, -11, -82, -10, 50, -90}, at(7, -5, fist, 0), {-18, -8}, {35, -7, 35}, {32, -15, 30}, pain};
  const Pose flat_out = {
      {5, -7, -80, -8, 52, -82}, at(7, -5, fist, 0), at(-40, -6.5, fist, -1), {36, -0.1, 30}, {27, 0}, out};
  return {"knock_down", looping(6, 4), kStill, collapse(impact, bounce, drop, flat_out)};
}

// Levers herself up on one fist.
Action stand_up() {
  // Key 0 takes up where flat_out ends, with the body at the same height of -7 and the feet within
  // 3 of where they lay. The last key is the plain guard, which is also the first key of idle.
  const std::vector<Key> keys = {
      {0, {{4, -7, -56, 16, 48, -30}, at(-27, -5, fist, -1), {15, -3}, {33, -0.1, 30}, {25, 0}, pain}},
      {1, {{1, -8, -20, 24, 50, 12}, at(-17, -5), {16, 4}, {26, -0.1, 30}, {19, 0}, pain}},
      {2, {{-4, -18, 36, 20, 25, 20}, at(10, -7.5), {12, 6}, {-18, 0, 60}, {11, 0}, focus}},
      {3, {{-3, -21, 34, 14, 30, 8}, {3, 20}, {8, 10}, {-17, 0, 50}, {12, 0}}},
      {4, {{-1, -28, 16, 12, 38, 4}, {8, 11}, {11, 6}, {-15, 0, 25, 0.7}, {12, 0}}},
      {5, kGuard},
  };
  return {"stand_up", once(6), kStill, keys};
}

}  // namespace

Actions reactions() {
  return {struck(), struck_from_behind(), struck_in_the_air(), thrown_back(), falling(), lying(), stand_up()};
}

}  // namespace bake::fighters::ilvra
