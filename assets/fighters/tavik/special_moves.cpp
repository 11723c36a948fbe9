/*
 * Builds the key poses of four special moves and joins them into one list. The two orb moves share
 * a recipe that takes three poses, while the wind star and the clones have functions of their own.
 * An attack's start ends on the pose that its loop strains at and its finish opens with, so change
 * that pose through its constant to keep the three clips matched.
 */
#include "fighters/tavik/parts.h"
#include "fighters/tavik/tavik.h"

namespace bake::fighters::tavik {
namespace {

// The great orb takes both hands.
constexpr Pose kCradling = {
    {0, -25, 4, 12, 80, 10}, at(-19, -24, claw), at(-9, -33, claw, -1), {-18, 0, 0, -0.3}, {17, 0}};
constexpr Pose kHeaving = {
    {-2, -26, -2, 6, 85, 0}, {-8, 6, claw}, {-15, 2, claw, -1}, {-18, 0, 0, 0.3}, {16, -3}};
constexpr Pose kShoving = {{8, -25, 26, 2, 0, 0}, {22, 6, palm}, {21, -6, palm},
                           {-22, 0, 40},          {22, 0},       shout};
// The wind star is held against the chest and leant into.
constexpr Pose kBoring = {
    {-2, -25, 18, 4, -15, 4}, {21, -2, claw}, {19, 7, claw}, {-29, 0, 30}, {17, 0}, shout};

// Both orbs are made, carried in, driven home and leant on, to one rhythm.
Actions orb_move(const std::string& move, const Pose& making, const Pose& drawn_back, const Pose& thrust) {
  // The hands go past their mark and settle: frame 1 is 2 short of the thrust, frame 2 is 1 beyond
  // it and frame 4 is the thrust itself.
  const std::vector<Key> start = {
      {0, drawn_back},
      {1, thrust.swayed(-2, -1, -3)},
      {2, thrust.swayed(1, 0.5, 3)},
      {4, thrust},
  };
  // Rocks back by 5 on frame 3 and throws the weight 4 forward on frame 4. Each sway is measured
  // from the thrust and not from the key before, so one can be changed without shifting the rest.
  const std::vector<Key> finish = {
      {0, thrust},
      {3, thrust.swayed(-5, -2).jolted(-12).with(focus)},
      {4, thrust.swayed(4, 3).jolted(10)},
      {5, thrust.swayed(3, 2, 5)},
      {6, thrust.swayed(-1, -1, -4).with(stern)},
  };
  // The run borrows the ordinary running keys and gives them new hands. The smear covers the jump
  // of the hands on frame 1: in the first move it goes from -30,-38 to 40,-40, close to the hands
  // at -31,-37 and 38,-39. The second move shares it.
  return {
      {move + "_cast", looping(4), kGust, {{0, making}, {2, making.swayed(0, 1, 2)}}},
      {move + "_run", looping(6), kRush, carrying(running(), at(-15, -35, claw), {15, 3, blade})},
      {move + "_attack_start", once(5), kGust, start, {{1, "-30,-38 0,-34 40,-40", 11}}},
      {move + "_attack_loop", looping(2), kRush, straining(thrust)},
      {move + "_attack_finish", once(7), kRush, finish},
  };
}

Action star_cast() {
  const Pose summoning = {
      {3, -22, 10, 8, 76, 10}, at(-18, -25, claw), {9, -12, sign}, {-22, 0, 0, -0.3}, {18, 0}, focus};
  return {"special_move_3_cast", looping(4), kUpdraught, {{0, summoning}, {2, summoning.swayed(0, 1, 3)}}};
}

// The hand rises from 44 to 71 on frame 1. looping(5, 1) names that same frame, so the lift plays
// once and the hold repeats; if the aloft key moves, the second number has to follow.
Action star_raised() {
  const Pose aloft = {
      {1, -33, 4, -3, 74, -4}, at(-11, -71, open, -1), {17, 8, claw}, {-15, 0, 0, 0}, {14, 0}, shout};
  const std::vector<Key> keys = {
      {0, {{-1, -26, 6, 6, 62, 0}, at(-10, -44, claw, -1), {14, 7, open}, {-15, 0, 0, 0.3}, {14, 0}}},
      {1, aloft},
      {3, aloft.swayed(0, 1, 1)},
  };
  return {"special_move_3_stance", looping(5, 1), kUpdraught, keys};
}

Action star_run() {
  return {"special_move_3_run", looping(6), kRush, carrying(running(), at(-15, -35, claw), {9, 11, blade})};
}

Action star_start() {
  const std::vector<Key> keys = {
      {0, kDrawnBack},
      {1, kBoring.swayed(-2, -2, -4)},
      {2, kBoring.swayed(1, 0.5, 3)},
      {4, kBoring},
  };
  return {"special_move_3_attack_start", once(5), kGust, keys, {{1, "-32,-40 -4,-56 32,-42", 12}}};
}

Action star_loop() {
  return {"special_move_3_attack_loop", looping(2), kRush, straining(kBoring)};
}

Action star_finish() {
  const std::vector<Key> keys = {
      {0, kBoring},
      {2, kBoring.swayed(1, 2).jolted(8)},
      {6, kBoring.swayed(-5, -2).jolted(-12)},
      {7, kBoring.swayed(7, 0, 4)},
      {8, {{1, -27, 10, 4, 30, 0}, {15, 4, open}, {10, 6, open}, {-20, 0, 10, 0.7}, {16, 0}}},
  };
  return {"special_move_3_attack_finish", once(9), kRush, keys};
}

// Takes a clone by the ankle and hurls it.
Action hurl() {
  // The claw opens on frame 2, which makes that the moment of release. The smear over his head is
  // on the same frame and must stay with it.
  const std::vector<Key> keys = {
      {0, {{-4, -28, -10, -8, 70, -8}, {-9, -14, claw, -1}, {16, -2, open}, {-17, 0, 0, 0.5}, {13, 0}}},
      {1,
       {{-5, -29, -18, -12, 80, -10}, {-14, -11, claw, -1}, {17, -7, open}, {-17, 0, 0, 0.6}, {13, -7, 10}}},
      {2, {{6, -26, 24, 10, -20, 4}, {21, -5, open}, {-10, 10}, {-17, 0, 35}, {19, 0}, shout}},
      {3, {{8, -25, 36, 18, -40, 12}, {11, 18, open}, {-15, 3}, {-16, 0, 50}, {19, 0}, shout}},
      {5, {{1, -27, 18, 8, 30, 2}, {10, 10, open}, {11, 6, blade}, {-16, 0, 10, 0.6}, {16, 0}}},
  };
  return {"special_move_4_throw", once(6), kGust, keys, {{2, "-24,-58 4,-70 32,-60 42,-44", 10}}};
}

// The rest are poses of the clones. This one kneels behind the orb and kneads it.
Action clone_kneading() {
  const Pose kneeling = {{-23, -19, 20, 12, 25, 10}, {14, 9, claw}, {11, 0, claw}, {-37, 0, 60}, {-11, 0}};
  const std::vector<Key> keys = {
      {0, kneeling},
      {1, kneeling.with({15, 3, claw}, {10, 7, claw})},
      {2, kneeling.with({11, 7, claw}, {13, 3, claw})},
  };
  return {"special_move_cast_1", looping(3), kGust, keys};
}

// Stands farther back and feeds the orb over the first clone's head.
Action clone_feeding() {
  const Pose reaching = {{-5, -32, 12, 6, 25, 8}, {20, 0, palm}, {18, -5, palm}, {-19, 0, 15}, {7, 0}, focus};
  return {"special_move_cast_2",
          looping(4),
          kGust,
          {{0, reaching}, {2, reaching.swayed(1, 0.5, 2).with({18, -3, palm}, {20, -1, palm})}}};
}

// The tilt grows from 22 through 52 to 84 before the flight repeats from frame 3. The smears on 3,
// 5 and 7 lie inside the repeated part, so the streak flickers as he flies.
Action clone_missile() {
  const Pose darting = {{-6, -17, 84, -4, 20, 18}, {-20, 1}, {23, 0}, {-40, -10, 60}, {-38, -17, 60}, shout};
  const std::vector<Key> keys = {
      {0, {{-7, -15, 22, 34, 25, 22}, {10, 9}, {10, 5}, {-8, -0.5, 40}, {-1, -2, 40}}},
      {1, {{-7, -19, 52, 20, 25, 22}, {-8, 10}, {12, 3}, {-31, -4, 45}, {-23, -8, 45}}},
      {2, darting.swayed(-2, 0, 4)},
      {3, darting},
      {5, darting.swayed(0, -1, -2)},
  };
  const std::vector<Smear> smears = {
      {3, "-44,-18 0,-18 45,-18", 18},
      {5, "-48,-19 0,-19 46,-19", 17},
      {7, "-40,-18 0,-18 44,-18", 15},
  };
  return {std::string(kMissileAction), looping(8, 3), kRush, keys, smears};
}

}  // namespace

// joined takes lists, so single actions need braces of their own around them.
Actions special_moves() {
  return joined({
      orb_move("special_move_1", kCupping, kDrawnBack, kThrust),
      orb_move("special_move_2", kCradling, kHeaving, kShoving),
      {star_cast(), star_raised(), star_run(), star_start(), star_loop(), star_finish()},
      {hurl(), clone_kneading(), clone_feeding(), clone_missile()},
  });
}

}  // namespace bake::fighters::tavik
