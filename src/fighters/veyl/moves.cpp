/*
 * Tables and hooks for four special moves and a finisher. A phase table lists how long each phase
 * lasts and where the move's object sits meanwhile, and kSpecialMoves ties a table to its object
 * and launch rule. The fireball and the finisher's flame follow another path: a function that runs
 * during the action summons them at one frame, looks them up by team and then drives them.
 */
#include "fighters/veyl/moves.h"

#include "fighters/veyl/fire.h"
#include "fighters/veyl/lightning.h"

namespace korvath::veyl {
namespace {

using enum Phase;

constexpr Placement kSkarnForming[] = {{{-36, -48}}};
constexpr Placement kSkarnTrailing[] = {{{-56, -54}}};
// Ends on the offset that kSkarnOut holds, so the lightning does not jump when attack_loop begins.
constexpr Placement kSkarnThrust[] = {{{-34, -38}}, later(from_position(0.9), {-56, -64})};
constexpr Placement kSkarnOut[] = {{{-56, -64}}};
constexpr PhaseRow kSkarnPhases[] = {
    {cast, 48, kSkarnForming},    {run, 24, kSkarnTrailing},      {attack_start, 21, kSkarnThrust},
    {attack_loop, 10, kSkarnOut}, {attack_finish, 21, kSkarnOut},
};

constexpr Placement kOverhead[] = {{{-9, -85}}};
constexpr Placement kAtTheFeet[] = {{{0, 0}}};
constexpr PhaseRow kRivulenPhases[] = {
    {cast, 48, kOverhead},
    {attack_start, 21, kAtTheFeet},
    {attack_loop, 30, kAtTheFeet},
    {attack_finish, 21, kAtTheFeet},
};

constexpr Placement kBeastRising[] = {
    later(early_in_frame(2), {-6, -42}),
    later(early_in_frame(3), {6, -60}),
    later(from_position(3.7), {8, -82}),
};
// The ranges leave gaps, so at position 1.5 no row applies. The last offset is the one kBeastOut
// keeps.
constexpr Placement kBeastSwooping[] = {
    later(from_position(0.9).up_to(1.4), {-24, -50}),
    later(from_position(1.7).up_to(2.4), {-18, -64}),
    later(from_position(2.9).up_to(4.4), {28, -30}),
};
constexpr Placement kBeastOut[] = {later(kAnyFrame, {28, -30})};
constexpr PhaseRow kQilvarPhases[] = {
    {cast, 100, kBeastRising, depths::kCasting},
    {attack_start, 21, kBeastSwooping},
    {attack_loop, 21, kBeastOut},
    {attack_finish, 30, kBeastOut},
};

// While an earlier fireball still flies, this only turns that one.
void release_fireball(Fighter& fighter) {
  if (at_frame(3).holds(fighter.frame())) summon(fighter, kBlazorb, {32, -48});
  // Null in the steps before frame 3 if the team has no fireball yet.
  if (MoveObject* fireball = find_move_object(fighter.team, kBlazorb)) fireball->drive(attack);
}

constexpr PhaseRow kBlazorbPhases[] = {
    {.phase = cast, .steps = 16, .depth = depths::kCasting},
    {.phase = attack_start, .steps = 21, .each_step = release_fireball},
    {attack_loop, 3},
    {attack_finish, 7},
};

constexpr Placement kFlamePlace[] = {{{52, -45}}};

}  // namespace

// The order is the move number: special(1, ...) in the hitbox, animation and sound tables means
// the first entry, and the displayed names follow the same order.
constexpr std::array<SpecialMove, kSpecialMoveCount> kSpecialMoves{{
    {.phases = kSkarnPhases, .object = &kSkarn, .launch = Launch::reach_test},
    {.phases = kRivulenPhases, .object = &kSkarnRivulen, .loop_range = Range{52, 64}},
    {.phases = kQilvarPhases,
     .object = &kQilvar,
     .object_start = {-20, -28},
     .launch = Launch::down_or_log_test,
     .loop_range = std::nullopt},
    {.phases = kBlazorbPhases, .loop_range = std::nullopt},
}};

void during_finisher(Fighter& fighter) {
  if (kFirstStep.holds(fighter.frame())) summon(fighter, kEmbrel, kFlamePlace[0].offset);
  MoveObject* flame = find_move_object(fighter.team, kEmbrel);
  // Uses the place it was summoned at, so lighting the flame does not shift it.
  if (flame && early_in_frame(3).holds(fighter.frame())) flame->drive(attack, kFlamePlace);
}

}  // namespace korvath::veyl
