/*
 * Builds the clips for being hit, falling, lying and getting up. The hits and the fall each hand
 * one pose to shudder, which makes the keys, so editing that pose changes the whole clip. The
 * knockdown gives four poses to collapse, and the rise is keyed frame by frame until it ends in
 * guard.
 */
#include "fighters/tavik/parts.h"

namespace bake::fighters::tavik {
namespace {

Action struck() {
  return {"take_damage", looping(4), kBreeze,
          shudder({{-5, -28, -12, -10, 58, -16},
                   {-14, 12, claw},
                   {19, 3, open},
                   {-19, 0, 0, 0.6},
                   {16, 0, -25},
                   pain},
                  -13)};
}

Action struck_from_behind() {
  return {
      "take_backstab_damage", looping(4), kGust,
      shudder({{8, -29, 44, -44, 30, -20}, {-20, -1, open}, {-15, -9, open}, {-20, -4, 50}, {14, 0}, pain},
              -10)};
}

Action struck_in_the_air() {
  return {
      "take_air_damage", looping(4), kUpdraught,
      shudder({{-6, -33, 14, 28, 35, 22}, {11, 13, claw}, {18, 4, open}, {3, -6, 45}, {15, -12, 35}, pain},
              12)};
}

Action thrown_back() {
  return {
      "knock_back", looping(4), kFlung,
      shudder(
          {{2, -29, -48, -14, 35, -58}, {14, 9, open}, {16, -10, open}, {25, -9, 45}, {30, -24, 35}, pain},
          -8)};
}

Action falling() {
  return {
      "fall_down", looping(4), kFalling,
      shudder(
          {{4, -20, -82, 0, 40, -80}, {-9, 10, open, -1}, {1, -19, open}, {30, -19, 45}, {23, -32, 35}, pain},
          6)};
}

// The body hits at a height of 8, bounces to 13, drops through 11 and rests at 6.5, and the
// arguments of collapse keep that order in time. The near hand stays pinned 3 above the floor.
Action lying() {
  const Pose impact = {
      {4, -8, -66, 8, 45, -52}, at(2, -3, blade, 0), {7, -18, open}, {33, -11, 35}, {27, -23, 30}, pain};
  const Pose bounce = {
      {5, -13, -100, 6, 45, -86}, at(5, -3, blade, 0), {-8, -18, open}, {28, -27, 35}, {17, -37, 30}, pain};
  const Pose drop = {
      {5, -11, -86, -10, 45, -92}, at(5, -3, blade, 0), {-17, -10, open}, {35, -10, 40}, {31, -18, 35}, pain};
  const Pose flat_out = {
      {5, -6.5, -84, -4, 48, -80}, at(5, -3, blade, 0), at(-38, -5, open, -1), {37, -0.1, 35}, {26, 0}, out};
  return {"knock_down", looping(6, 4), kStill, collapse(impact, bounce, drop, flat_out)};
}

// Rocks back on to his shoulders and springs to his feet.
Action kip_up() {
  // One hand braces on the floor for frames 0 and 1 while the feet swing up to 46 and 50. It lets
  // go on frame 2, and the feet are under him by frame 3.
  const std::vector<Key> keys = {
      {0,
       {{3, -9, -92, 6, 42, -76}, at(3, -3, blade, 0), {-14, -10, open}, {22, -20, 30}, {15, -28, 30}, pain}},
      {1, {{-2, -22, -140, 40, 35, -80}, at(2, -3, blade, 0), {-12, 0, open}, {-11, -46, 40}, {-2, -50, 40}}},
      {2, {{3, -31, -84, -26, 20, -95}, at(-22, -6, blade), {-3, 19, open}, {29, -18, 45}, {27, -30, 45}}},
      {3, {{-2, -20, -8, 22, 35, 0}, {13, 5, open}, {17, 0, open}, {-4, 0, 25}, {12, 0}}},
      {4, {{-1, -22, 26, 12, 45, 6}, {8, 10}, {15, 6, open}, {-15, 0, 10, 0.6}, {14, 0}}},
      {5, kGuard},
  };
  return {"stand_up", once(6), kStill, keys};
}

}  // namespace

Actions reactions() {
  return {struck(), struck_from_behind(), struck_in_the_air(), thrown_back(), falling(), lying(), kip_up()};
}

}  // namespace bake::fighters::tavik
