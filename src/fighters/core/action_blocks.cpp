/*
 * Turns the actions that are on into what a fighter shows and how it moves, by walking a table of
 * rows. For each action that is on, carry_out() plays the animation, stops the speeds its row
 * names and, only in the right posture, takes the pose and runs the row's main hook. The hooks
 * work on the fighter's shared timers, states and actions, and a spent timer usually switches its
 * action off. Timers out of use are refilled before the table is walked, so an action begun since
 * the last step finds a full one.
 */
#include "fighters/core/action_blocks.h"

#include "core/numbers.h"
#include "fighters/core/escape.h"

namespace korvath {
namespace {

using enum Action;

constexpr double kChakraPerStep = 15;

// ---- Postures: an action takes its pose, and counts its time, only in the right one.

bool anyhow(const Fighter& /*fighter*/) {
  return true;
}
bool grounded(const Fighter& fighter) {
  return fighter.grounded();
}
bool at_rest(const Fighter& fighter) {
  return fighter.grounded() && fighter.cha_attr_y_speed == 0;
}
bool airborne(const Fighter& fighter) {
  return fighter.airborne();
}
// Upward speeds are negative. At a y speed of 0 both this and falling() hold, so the top of a jump
// fits either pose.
bool rising(const Fighter& fighter) {
  return fighter.airborne() && fighter.cha_attr_y_speed <= 0;
}
bool falling(const Fighter& fighter) {
  return fighter.airborne() && fighter.cha_attr_y_speed >= 0;
}
bool dropping(const Fighter& fighter) {
  return fighter.airborne() && fighter.cha_attr_x_speed == 0 && fighter.cha_attr_y_speed > 0;
}

// ---- What the actions do

void end_entrance(Fighter& fighter) {
  fighter.cha_state.clear(State::blinkor_no_jutsu);
}

void end_hit_stun_time(Fighter& fighter) {
  fighter.cha_attr_take_damage_time = 0;
}

// A fighter thrown upward is no longer stunned, whatever hit flag the throw left on.
void end_hit_stun_state(Fighter& fighter) {
  fighter.cha_state.clear(State::take_damage);
}

void gain_chakra(Fighter& fighter) {
  Meter& chakra = fighter.team.state.chakra;
  if (is_below(chakra.value, chakra.max)) chakra.change_by(kChakraPerStep);
}

// The state holds while the timer runs; the step that spends the timer ends both state and action.
void run_timer(Fighter& fighter, int& timer, Action action, State state) {
  const bool over = count_down(timer);
  fighter.cha_state.set(state, !over);
  if (over) fighter.cha_act.clear(action);
}

void dash(Fighter& fighter, int& timer, Action action, int speed) {
  // carry_out() has just zeroed the x speed, so it must be set anew in each step. Once the timer
  // is spent the fighter stands still.
  if (timer > 0) fighter.cha_attr_x_speed = speed * fighter.cha_var_direction_finding();
  run_timer(fighter, timer, action, State::dash);
}

void dash_back(Fighter& fighter) {
  dash(fighter, fighter.cha_attr_back_dash_time, back_dash, -fighter.cha_attr_back_dash_x_speed_acceleration);
}

void dash_forward(Fighter& fighter) {
  dash(fighter, fighter.cha_attr_forward_dash_time, forward_dash,
       fighter.cha_attr_forward_dash_x_speed_acceleration);
}

// The three hits share one timer. The template makes a separate hook for each, since a hook
// receives only the fighter and couldn't tell which action to end.
template <Action kHit>
void count_hit_stun(Fighter& fighter) {
  run_timer(fighter, fighter.cha_attr_take_damage_time, kHit, State::take_damage);
}

// With health left, knock_down gives way to stand_up. Without it knock_down stays on, which keeps
// the fighter lying and its timer from being refilled.
void lie(Fighter& fighter) {
  if (!count_down(fighter.cha_attr_knock_down_time)) return;
  fighter.cha_state.clear(State::knock_down);
  if (fighter.out_of_health()) {
    fighter.cha_act.clear(stand_up);
    fighter.cha_state.set(State::defeat);
  } else {
    fighter.cha_act.choose(stand_up, knock_down);
  }
}

void get_up(Fighter& fighter) {
  run_timer(fighter, fighter.cha_attr_stand_up_time, stand_up, State::stand_up);
}

void celebrate(Fighter& fighter) {
  fighter.cha_state.set(State::victory);
}

// ---- The table

enum class Stops : std::uint8_t { nothing, across, wholly };

// `in_any_posture` runs before the posture test and `in_posture` after it. `animation` falls back
// to the row's own action, so only rows that borrow another's pose name it.
struct ActionBlock {
  Action action;
  Stops stops;
  bool (*posture)(const Fighter&);
  Hook in_posture = nullptr;
  Hook in_any_posture = nullptr;
  Action animation = action;
  int depth = depths::kFighter;
  std::optional<Facing> look;  // a run looks the way it goes, whatever the facing
};

constexpr ActionBlock attack(Action action, bool (*posture)(const Fighter&) = grounded) {
  return {.action = action, .stops = Stops::wholly, .posture = posture, .depth = depths::kAttacking};
}

constexpr ActionBlock running(Action action, Facing look) {
  return {.action = action, .stops = Stops::nothing, .posture = at_rest, .animation = run, .look = look};
}

// Order matters: when several actions are on, a later row overrides the animation and depth of an
// earlier one. An action switched on by an earlier row is carried out in the same pass, as
// stand_up is after knock_down.
constexpr ActionBlock kActionBlocks[] = {
    {blinkor_no_jutsu, Stops::across, anyhow},
    {idle, Stops::across, at_rest, end_entrance},
    running(run_left, Facing::right),
    running(run_right, Facing::left),
    {jump, Stops::nothing, rising},
    {jump_idle, Stops::nothing, falling},
    {block, Stops::wholly, grounded},
    {mirrow_no_jutsu, Stops::wholly, grounded, escape, end_hit_stun_time, jutsu_stance},
    {chakra_charge, Stops::wholly, grounded, nullptr, gain_chakra},
    {back_dash, Stops::wholly, grounded, dash_back},
    {forward_dash, Stops::wholly, grounded, dash_forward},
    {jutsu_stance, Stops::wholly, grounded},
    {take_damage, Stops::wholly, grounded, count_hit_stun<take_damage>},
    {take_backstab_damage, Stops::nothing, anyhow, count_hit_stun<take_backstab_damage>},
    {take_air_damage, Stops::wholly, anyhow, count_hit_stun<take_air_damage>},
    {knock_back, Stops::nothing, rising, end_hit_stun_state},
    {fall_down, Stops::nothing, dropping},
    {knock_down, Stops::across, at_rest, lie},
    {stand_up, Stops::nothing, grounded, get_up},
    attack(attack_combo_1),
    attack(attack_combo_2),
    attack(attack_combo_3),
    attack(attack_combo_4),
    attack(attack_combo_5),
    attack(attack_combo_6),
    attack(air_attack_combo_1, airborne),
};

constexpr ActionBlock kVictoryBlock{.action = victory,
                                    .stops = Stops::across,
                                    .posture = at_rest,
                                    .in_posture = celebrate,
                                    .depth = depths::kAttacking};

// Stopping comes before the hooks because a dash hook sets the speed again. Out of posture the
// fighter still changes animation and is stopped, but it keeps its old pose, and the hook that
// counts the time waits.
void carry_out(Fighter& fighter, const ActionBlock& row) {
  fighter.play(row.animation);
  fighter.depth = row.depth;
  if (row.stops != Stops::nothing) fighter.cha_attr_x_speed = 0;
  if (row.stops == Stops::wholly) fighter.cha_attr_y_speed = 0;
  if (row.in_any_posture) row.in_any_posture(fighter);
  if (!row.posture(fighter)) return;
  fighter.take_pose(fighter.pose(row.animation), row.look.value_or(fighter.cha_var_direction));
  if (row.in_posture) row.in_posture(fighter);
}

// A dash rewinds only in the step after its last, or it would strike twice. By then the next may have begun.
bool rewind_dash(const Fighter& fighter, Action dash, int& timer) {
  if (fighter.cha_act.has(dash) && timer > 0) return false;
  timer = Fighter::kDashTime;
  return true;
}

void tend_timers_of_idle_blocks(Fighter& fighter) {
  // Both must be off: refilling while the action or the state still stands would start the count
  // over and put off getting up.
  const auto unused = [&](Action action, State state) {
    return !fighter.cha_act.has(action) && !fighter.cha_state.has(state);
  };
  rewind_dash(fighter, back_dash, fighter.cha_attr_back_dash_time);
  if (rewind_dash(fighter, forward_dash, fighter.cha_attr_forward_dash_time)) {
    fighter.cha_attr_forward_dash_hitbox = false;
  }
  if (unused(knock_down, State::knock_down)) fighter.cha_attr_knock_down_time = Fighter::kKnockDownTime;
  if (unused(stand_up, State::stand_up)) fighter.cha_attr_stand_up_time = Fighter::kStandUpTime;
  // The hit-stun of a blocked hit has no pose, but it is the window for the escape.
  if (fighter.cha_act.none(kHits)) count_down(fighter.cha_attr_take_damage_time);
}

}  // namespace

void run_action_blocks(Fighter& fighter) {
  tend_timers_of_idle_blocks(fighter);
  for (const ActionBlock& row : kActionBlocks) {
    if (fighter.cha_act.has(row.action)) carry_out(fighter, row);
  }
}

void run_victory_block(Fighter& fighter) {
  if (fighter.cha_act.has(victory)) carry_out(fighter, kVictoryBlock);
}

}  // namespace korvath
