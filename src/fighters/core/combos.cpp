/*
 * Runs the chain of ground blows and the single blow in the air. Both entry points first test
 * whether a new attack may start and then count down its timers, so the step that starts an attack
 * already uses up one step of them. The count cha_attr_attack_combo holds the stages reached and
 * is also the index of the next one in the character's combo table. An action lasts for its combo
 * time, the matching attack state for its attack time, and either can outlast the other.
 */
#include "fighters/core/combos.h"

#include "core/numbers.h"

namespace korvath {
namespace {

constexpr double kFinisherGap = 32;
constexpr int kDelayAfterFinisher = 66;
constexpr int kDelayAtLastStage = 30;
constexpr int kAgeOfNewStage = 30;
constexpr int kAgeThatEndsChain = 70;

constexpr ComboStage kAirAttack{.combo_time = 13, .attack_time = 18};
constexpr double kAirAttackHeadroom = 64;

bool may_attack(const Fighter& fighter) {
  return fighter.team.arena.match.fight_is_on() && fighter.cha_state.none(kCarried | State::special_move);
}

// With a maximum of 5, this holds once five stages have begun, and combo[5], the sixth row, is the
// finisher.
bool finisher_is_next(const Fighter& fighter) {
  return fighter.cha_attr_attack_combo == fighter.cha_attr_max_attack_combo;
}

bool next_stage_is_open(const Fighter& fighter) {
  const int reached = fighter.cha_attr_attack_combo;
  // Must come before the table is read: after the finisher the count is 6, one past the last row.
  if (reached > fighter.cha_attr_max_attack_combo) return false;
  // A stage may cut into the end of the one before. With an entry_bound of 6 it opens when 5 steps
  // or fewer are left.
  if (fighter.cha_attr_attack_combo_time >= fighter.character.combo[reached].entry_bound) return false;

  const bool rested = fighter.cha_attr_attack_combo_delay == 0;
  if (!finisher_is_next(fighter)) return rested;
  return at_most(fighter.cha_var_distance_to_enemy_x, kFinisherGap) &&
         (rested || !fighter.character.finisher_waits_for_combo_delay[fighter.team.side]);
}

void enter_next_stage(Fighter& fighter) {
  // Has to be asked before the count goes up, since the answer depends on it.
  if (finisher_is_next(fighter)) fighter.cha_attr_attack_combo_delay = kDelayAfterFinisher;
  const int reached = fighter.cha_attr_attack_combo++;
  // The first stage has no ground stage before it, so it replaces the air attack instead.
  fighter.cha_act.choose(combo_stage(reached + 1),
                         reached == 0 ? Action::air_attack_combo_1 : combo_stage(reached));
  fighter.cha_attr_attack_combo_time = fighter.character.combo[reached].combo_time;
  fighter.cha_attr_attack_time = fighter.character.combo[reached].attack_time;
  fighter.cha_attr_attack_combo_time_delay = kAgeOfNewStage;
}

// A hit does not end a chain: until it is too old, it can go on from where it was interrupted.
void age_chain(Fighter& fighter) {
  // The reload comes after next_stage_is_open was asked, so a delay that has run out is seen as 0
  // for one step before it starts again. A side that waits for the delay can begin its finisher
  // only in that step.
  if (fighter.cha_attr_attack_combo_delay == 0 && finisher_is_next(fighter)) {
    fighter.cha_attr_attack_combo_delay = kDelayAtLastStage;
  }
  count_down(fighter.cha_attr_attack_combo_delay);
  // The age starts at 30 and rises in the step of entry too, so a chain lapses after 40 steps
  // without a new stage. After a finisher, 26 of the 66 steps of delay are then left, and they
  // hold back the next first stage.
  if (fighter.cha_attr_attack_combo > 0 && ++fighter.cha_attr_attack_combo_time_delay >= kAgeThatEndsChain) {
    fighter.cha_attr_attack_combo = 0;
    fighter.cha_attr_attack_combo_time_delay = 0;
  }
}

bool air_attack_is_open(const Fighter& fighter) {
  return fighter.cha_attr_air_attack_combo < fighter.cha_attr_max_air_attack_combo &&
         fighter.cha_attr_air_attack_combo_time == 0 &&
         at_least(fighter.cha_var_distance_to_roof, kAirAttackHeadroom);
}

}  // namespace

void run_ground_combo(Fighter& fighter) {
  const bool asked = fighter.controller->wants_ground_attack() && fighter.grounded() && may_attack(fighter);
  if (asked && next_stage_is_open(fighter)) enter_next_stage(fighter);

  if (count_down(fighter.cha_attr_attack_combo_time)) fighter.cha_act.clear(kCombos);
  fighter.cha_state.set(State::attack_combo, !count_down(fighter.cha_attr_attack_time));
  age_chain(fighter);

  const Hook finisher = fighter.character.during_finisher;
  // Goes by what the fighter shows, because the action may already have been cleared above while
  // its animation plays on.
  if (finisher && fighter.shows(Action::attack_combo_6)) finisher(fighter);
}

void run_air_attack(Fighter& fighter) {
  const bool asked = fighter.controller->wants_air_attack() && fighter.airborne() && may_attack(fighter);
  if (asked && air_attack_is_open(fighter)) {
    fighter.cha_act.set(Action::air_attack_combo_1);
    ++fighter.cha_attr_air_attack_combo;
    fighter.cha_attr_air_attack_combo_time = kAirAttack.combo_time;
    fighter.cha_attr_air_attack_time = kAirAttack.attack_time;
  }

  if (count_down(fighter.cha_attr_air_attack_combo_time)) fighter.cha_act.clear(Action::air_attack_combo_1);
  fighter.cha_state.set(State::air_attack_combo, !count_down(fighter.cha_attr_air_attack_time));

  // Landing cuts the attack short and gives back the one that each time in the air allows. Without
  // the reset the count would stay at its maximum and air_attack_is_open would refuse from then
  // on.
  if (fighter.grounded() && fighter.cha_attr_air_attack_combo > 0) {
    fighter.cha_act.clear(Action::air_attack_combo_1);
    fighter.cha_state.clear(State::air_attack_combo);
    fighter.cha_attr_air_attack_combo = 0;
  }
}

}  // namespace korvath
