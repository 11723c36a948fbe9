/*
 * Scripts the four special moves, the finisher and the clone that strikes in the combo. Each
 * special move is a table of phases with a length in steps, places for the carried object and a
 * callback that calls clones. kSpecialMoves joins those tables to the objects of move_objects.cpp.
 * The finisher has no such table: during_finisher() reads the fighter's animation frame and
 * summons and drives the small orb itself.
 */
#include "fighters/tavik/moves.h"

#include "fighters/core/special_moves.h"
#include "fighters/tavik/clones.h"
#include "fighters/tavik/move_objects.h"

namespace korvath::tavik {
namespace {

using enum Phase;

// As long as the cast phases below, so a clone holds its sign until the cast is over. A change to
// the one calls for a change to the other.
constexpr int kHandSignSteps = 48;
constexpr int kFinisherHandSignSteps = 12;

// True once for each cast, though its animation comes back to frame 0 again and again.
bool time_to_call_clones(Fighter& fighter) {
  // The order of the two tests matters: exchange runs only when kFirstStep holds, so other frames
  // leave the flag alone. It returns the old value, so the first call finds false and yields true,
  // and later ones yield false. The flag must be cleared before the next cast, or no clone comes.
  return kFirstStep.holds(fighter.frame()) && !std::exchange(fighter.cha_var_spawn, true);
}

void call_one_clone(Fighter& fighter) {
  if (time_to_call_clones(fighter)) call_hand_sign_clone(fighter, 18, HandSign::first, kHandSignSteps);
}

void call_partner(Fighter& fighter) {
  if (time_to_call_clones(fighter)) call_partner_clone(fighter);
}

void call_two_clones(Fighter& fighter) {
  if (!time_to_call_clones(fighter)) return;
  call_hand_sign_clone(fighter, 18, HandSign::first, kHandSignSteps);
  // At 54 the second clone stands 36 further back than the first, so both can be seen.
  call_hand_sign_clone(fighter, 54, HandSign::second, kHandSignSteps);
}

// The throw freezes the opponent only for its first frame.
void throw_missile(Fighter& fighter) {
  if (time_to_call_clones(fighter)) {
    freeze_opponent(fighter);
    call_missile_clone(fighter);
  }
  if (from_frame(1).holds(fighter.frame())) release_opponent(fighter);
}

constexpr Vec2 kCastingHand{-20, -28};
// Joins the start of one window to the end of another: it opens at position 0.9 and closes where
// frames 0 to 5 do. Until it opens, an orb stays at the first placement of its row, drawn back at
// x -34 or -20.
constexpr FrameWindow kThrust{from_position(0.9).first, frames(0, 5).limit};

constexpr Placement kForming[] = {{kCastingHand}};
constexpr Placement kHeldLow[] = {{{-4, -38}}};

constexpr Placement kOrbThrust[] = {{{-34, -38}}, later(kThrust, {44, -40})};
constexpr Placement kOrbOut[] = {{{44, -40}}};
constexpr PhaseRow kVorrenPhases[] = {
    {.phase = cast, .steps = 48, .placements = kForming, .each_step = call_one_clone},
    {run, 24, kHeldLow},
    {attack_start, 21, kOrbThrust},
    {attack_loop, 10, kOrbOut},
    {attack_finish, 21, kOrbOut},
};

constexpr Placement kLargeOrbThrust[] = {{{-20, -38}}, later(kThrust, {61, -40})};
constexpr Placement kLargeOrbOut[] = {{{61, -40}}};
constexpr PhaseRow kThorilPhases[] = {
    {.phase = cast, .steps = 48, .placements = kForming, .each_step = call_partner},
    {run, 24, kHeldLow},
    {attack_start, 21, kLargeOrbThrust},
    {attack_loop, 30, kLargeOrbOut},
    {attack_finish, 21, kLargeOrbOut},
};

constexpr Placement kStarRaised[] = {{.offset = {-8, -46}, .depth = -120},
                                     later(from_position(0.9), {-10, -78}, -112)};
constexpr Placement kStarThrust[] = {{{-34, -38}}, later(kThrust, {10, -40})};
constexpr Placement kStarOut[] = {{{10, -40}}};
constexpr PhaseRow kWhirlstarPhases[] = {
    {.phase = cast,
     .steps = 48,
     .placements = kForming,
     .depth = depths::kCasting,
     .each_step = call_two_clones},
    {stance, 60, kStarRaised},
    {run, 24, kHeldLow},
    {attack_start, 21, kStarThrust},
    {attack_loop, 100, kStarOut},
    {attack_finish, 30, kStarOut},
};

constexpr PhaseRow kThrowPhases[] = {
    {.phase = throwing, .steps = 21, .depth = depths::kCasting, .on_count = throw_missile},
};

// The strike begins before the thrust: from 3.9 the orb is in attack_finish but still at x -34,
// and from 4.7 it is at 44.
constexpr FrameWindow kFinisherStrike = from_position(3.9).up_to(9.4);
constexpr Placement kFinisherThrust[] = {{{-34, -38}}, later(from_position(4.7), {44, -40})};

}  // namespace

// The order is the number of the move. The third entry is special(3, ...) in the tables of
// tavik.cpp and the third of its special_move_names, so the lists must be reordered together. The
// fourth has no object, since its missile clone does the work.
constexpr std::array<SpecialMove, kSpecialMoveCount> kSpecialMoves{{
    {.phases = kVorrenPhases, .object = &kVorren, .launch = Launch::reach_test},
    {.phases = kThorilPhases, .object = &kThorilVorren, .launch = Launch::reach_test},
    {.phases = kWhirlstarPhases, .object = &kGalethWhirlstar, .launch = Launch::reach_test},
    {.phases = kThrowPhases},
}};

void during_finisher(Fighter& fighter) {
  const double frame = fighter.frame();
  // Frame 0 of the animation before must not call a second clone.
  if (kFirstStep.holds(frame) && !fighter.animation.about_to_restart()) {
    call_hand_sign_clone(fighter, 18, HandSign::first, kFinisherHandSignSteps);
  }
  if (frames(0, 0).holds(frame)) summon(fighter, kVorren, kCastingHand).drive(cast, kForming);

  // The orb is looked up afresh instead of being kept between calls, so if it has gone the strike
  // is simply skipped.
  MoveObject* orb = find_move_object(fighter.team, kVorren);
  if (orb && kFinisherStrike.holds(frame)) orb->drive(attack_finish, kFinisherThrust);
}

void after_hitboxes(Fighter& fighter) {
  if (fighter.shows(Action::attack_combo_2, at_frame(2))) call_air_attack_clone(fighter);
}

}  // namespace korvath::tavik
