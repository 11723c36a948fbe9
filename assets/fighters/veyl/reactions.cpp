/*
 * Builds the clips for being hit, falling, lying and standing up. Five of them are a single pose
 * that shudder turns into keys, the knockdown is four poses given to collapse, and the rise is
 * keyed by hand. The rise ends in guard, so a clip that opens there can follow it.
 */
#include "fighters/veyl/parts.h"

namespace bake::fighters::veyl {
namespace {

Action struck() {
  return {
      "take_damage", looping(5), kBreeze,
      shudder(
          {{-6, -35, -10, -8, 62, -14}, {-15, 15, claw}, {20, 6, open}, {-18, 0, 0, 0.6}, {13, 0, -22}, pain},
          -12)};
}

Action struck_from_behind() {
  return {"take_backstab_damage", looping(5), kGust,
          shudder({{8, -34, 38, -42, 36, -24}, {-22, 6, claw}, {19, -11, claw}, {-21, 0, 55}, {16, 0}, pain},
                  -10)};
}

Action struck_in_the_air() {
  return {"take_air_damage", looping(5), kUpdraught,
          shudder({{-6, -38, 10, 26, 40, 22}, {5, 11, claw}, {20, 8, open}, {1, -4, 50}, {14, -10, 45}, pain},
                  12)};
}

Action thrown_back() {
  return {
      "knock_back", looping(5), kFlung,
      shudder(
          {{4, -31, -52, -16, 42, -62}, {9, 18, open}, {19, -11, open}, {31, -8, 50}, {33, -23, 45}, pain},
          -8)};
}

Action falling() {
  return {"fall_down", looping(5), kFalling,
          shudder({{5, -22, -88, -6, 40, -92},
                   {-11, 11, open, -1},
                   {3, -22, open},
                   {38, -21, 50},
                   {27, -31, 45},
                   pain},
                  6)};
}

// The four poses are given in the order they happen: the body lands at a height of 8, bounces to
// 12, drops to 10 and lies at 6.5. The near hand is pinned close to the floor throughout, and the
// face changes from pain to out on the last pose.
Action lying() {
  const Pose impact = {
      {5, -8, -68, 6, 45, -58}, at(4, -3, blade, 0), {7, -21, open}, {39, -10, 45}, {35, -22, 40}, pain};
  const Pose bounce = {
      {6, -12, -96, 4, 45, -88}, at(6, -3, blade, 0), {-10, -20, open}, {37, -22, 45}, {29, -34, 40}, pain};
  const Pose drop = {
      {6, -10, -84, -10, 45, -94}, at(6, -3, blade, 0), {-21, -10, open}, {41, -8, 45}, {38, -16, 40}, pain};
  const Pose flat_out = {{6, -6.5, -84, -4, 48, -84},
                         at(6, -2.5, blade, 0),
                         at(-41, -4, open, -1),
                         {42, -0.1, 45},
                         {33, 0},
                         out};
  return {"knock_down", looping(6, 4), kStill, collapse(impact, bounce, drop, flat_out)};
}

Action stand_up() {
  // He props himself on one hand for frames 0 and 1, then gets a foot back under him on frame 2,
  // from 30 in front to 17 behind. The body climbs through 6, 7, 17, 25 and 34 to the guard's
  // 37.5.
  const std::vector<Key> keys = {
      {0, {{5, -6, -64, 16, 42, -35}, at(-2, -2.5, blade), {16, -2, open}, {38, -0.1, 40}, {28, 0}, pain}},
      {1, {{2, -7, -26, 22, 48, 8}, at(-17, -4, blade), {19, 5, open}, {30, -0.1, 40}, {20, 0}, pain}},
      {2, {{-3, -17, 24, 16, 38, 14}, {0, 22, open}, {10, 9}, {-17, 0, 60}, {13, 0}, focus}},
      {3, {{-2, -25, 24, 8, 45, 8}, {-4, 19, open}, {9, 13}, {-16, 0, 50}, {12, 0}}},
      {4, {{-1, -34, 8, 2, 52, 4}, {-4, 17}, {13, 10, blade}, {-12, 0, 15, 0.5}, {10, 0}}},
      {5, kGuard},
  };
  return {"stand_up", once(6), kStill, keys};
}

}  // namespace

Actions reactions() {
  return {struck(), struck_from_behind(), struck_in_the_air(), thrown_back(), falling(), lying(), stand_up()};
}

}  // namespace bake::fighters::veyl
