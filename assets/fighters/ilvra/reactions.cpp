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
      shudder(
          {{2, -28, -44, -12, 40, -52}, {15, 11, claw}, {18, -5, claw}, {22, -7, 40}, {28, -20, 30}, pain},
          -8)};
}

Action falling() {
  return {
      "fall_down", looping(4), kFalling,
      shudder(
          {{4, -17, -78, 12, 28, -66}, {11, -12, claw}, {1, -18, claw}, {30, -17, 40}, {23, -29, 30}, pain},
          6)};
}

Action lying() {
  const Pose flat_out = {
      {5, -6, -88, 0, 15, -86}, at(14, -5.5, fist, -1), at(-39, -5, fist, -1), {36, -0.1, 30}, {28, 0}, out};
  const std::vector<Key> keys = {
      {0, {{4, -9, -74, 12, 25, -54}, {13, -9, claw}, {5, -17, claw}, {31, -11, 30}, {25, -20, 25}, pain}},
      {1, {{5, -7, -94, 4, 20, -90}, {15, -14, claw}, {-6, -19, claw}, {30, -19, 30}, {23, -26, 25}, pain}},
      {2, {{5, -9, -88, -8, 18, -96}, {19, -7, fist, -1}, {-16, -7}, {35, -7, 35}, {30, -11, 30}, pain}},
      {3, flat_out.with(pain)},
      {4, flat_out},
      {5, flat_out.swayed(0, -0.3, 1)},
  };
  return {"knock_down", looping(6, 4), kStill, keys};
}

// Levers herself up on one fist.
Action stand_up() {
  const std::vector<Key> keys = {
      {0, {{4, -6, -64, 22, 25, -30}, {-6, 9, fist, -1}, {12, 5}, {33, -0.1, 30}, {25, 0}, pain}},
      {1, {{1, -7, -16, 28, 35, 12}, {-7, 14}, {13, 6}, {20, -0.1, 30}, {19, 0}, pain}},
      {2, {{-4, -17, 36, 20, 25, 20}, {4, 19}, {8, 8}, {-18, 0, 60}, {11, 0}, focus}},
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
