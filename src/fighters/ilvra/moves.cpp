/*
 * Times her special moves and carries out what they do besides striking. kSpecialMoves lists the
 * phases of each move with their lengths and hooks; a hook looks at the animation frame and acts
 * only within its window, so a change to an animation's timing also changes what the move does.
 * The finisher and the check after the hitboxes are reached through the character's table instead.
 */
#include "fighters/ilvra/moves.h"

#include "fighters/ilvra/earth_shake.h"
#include "fighters/ilvra/move_objects.h"

// In a phase's first step these hooks still see the frame of the animation before. That can give a ninth
// heal or a higher leap.

namespace korvath::ilvra {
namespace {

using enum Phase;

constexpr double kLiftHeight = 32;
constexpr int kLeapSpeed = -12;
constexpr double kHealthPerStep = 50;

void smash_ground(Fighter& fighter) {
  // Further calls while frame 3 shows add nothing, as shake_earth makes no second shake while the
  // first is going on.
  if (at_frame(3).holds(fighter.frame())) shake_earth(fighter.team, fighter.ahead({-1, 0}));
}

// Whatever state the opponent is in.
void lift_opponent(Fighter& fighter) {
  Fighter& opponent = fighter.cha_var_enemy();
  if (!from_frame(2).up_to(3.4).holds(fighter.frame()) || opponent.frozen()) return;
  // Sets the height outright: with her at y 300, the opponent hangs at 268 in each step of the
  // window.
  opponent.position.y = fighter.position.y - kLiftHeight;
}

void leap(Fighter& fighter) {
  if (early_in_frame(0).holds(fighter.frame())) fighter.cha_attr_y_speed = kLeapSpeed;
}

void heal(Fighter& fighter) {
  Meter& health = fighter.team.state.health;
  if (!from_frame(4).below(6.4).holds(fighter.frame()) || at_least(health.value, health.max)) return;
  health.value += kHealthPerStep;
  // Keeps the two values equal after a heal. Eight steps of healing give 8 * 50 = 400.
  health.temp = health.value;
}

constexpr Placement kAtTheFeet[] = {{{0, 0}}};
constexpr Placement kRunningAhead[] = {{{18, 0}}};

constexpr PhaseRow kSmashCast{cast, 36, kAtTheFeet};
constexpr PhaseRow kRunUp{run, 24, kRunningAhead};
constexpr PhaseRow kSmashStart{
    .phase = attack_start, .steps = 19, .placements = kAtTheFeet, .each_step = smash_ground};
constexpr PhaseRow kSmashLoop{attack_loop, 3, kAtTheFeet};
constexpr PhaseRow kSmashFinish{attack_finish, 13, kAtTheFeet};

constexpr PhaseRow kBrakkaPhases[] = {kSmashCast, kRunUp, kSmashStart, kSmashLoop, kSmashFinish};
// Uses the same rows as the smash with a run, so a change to one of them changes both moves. The
// lengths add up to 36 + 19 + 3 + 13 = 71 steps, and the run can add 24.
constexpr PhaseRow kBrakkaInPlacePhases[] = {kSmashCast, kSmashStart, kSmashLoop, kSmashFinish};

constexpr PhaseRow kVollenPhases[] = {
    {cast, 36, kAtTheFeet, depths::kCasting},
    kRunUp,
    {attack_start, 19, kAtTheFeet},
    {.phase = attack_loop, .steps = 16, .placements = kAtTheFeet, .each_step = lift_opponent},
    {.phase = attack_finish, .steps = 3, .placements = kAtTheFeet, .each_step = leap, .leaves_ground = true},
};

constexpr PhaseRow kHalvetPhases[] = {
    {.phase = cast, .steps = 28, .placements = kAtTheFeet, .depth = depths::kCasting, .on_count = heal},
};

constexpr Vec2 kFistRaised{-11, -55};
constexpr Placement kFistPath[] = {
    {kFistRaised, early_in_frame(2)}, {{-11, -39}, early_in_frame(3)}, {{-14, -56}, early_in_frame(4)},
    {{29, -43}, early_in_frame(5)},   {{25, -33}, early_in_frame(7)},  {{26, -33}, early_in_frame(8)},
};

}  // namespace

// Index 0 is move 1, and the names and the special(n, phase) rows of the character rely on this
// order.
constexpr std::array<SpecialMove, kSpecialMoveCount> kSpecialMoves{{
    {.phases = kBrakkaPhases, .object = &kBrakka, .launch = Launch::reach_test},
    {.phases = kBrakkaInPlacePhases, .object = &kBrakka},
    {.phases = kVollenPhases,
     .object = &kVollenBrakka,
     .launch = Launch::reach_test,
     .run_gap = 16,
     .cancel_gap = 16,
     .loop_range = Range{16, 50}},
    {.phases = kHalvetPhases, .object = &kHalvetJutsu},
}};

void during_finisher(Fighter& fighter) {
  summon(fighter, kBrakkaFinisher, kFistRaised).drive(attack, kFistPath);
}

void after_hitboxes(Fighter& fighter) {
  const Fighter& opponent = fighter.cha_var_enemy();
  if (!fighter.shows(special(3, attack_finish), at_frame(5))) return;
  // The state alone would not do, as knock_down also holds while the opponent is still in the air.
  if (!opponent.grounded() || !opponent.cha_state.has(State::knock_down)) return;
  shake_earth(fighter.team, opponent.position + Vec2{8.0 * fighter.cha_var_direction_finding(), 8});
}

}  // namespace korvath::ilvra
