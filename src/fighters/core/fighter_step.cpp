// One step of a fighter. The order is the behaviour: each part sees what the earlier ones wrote, and a later
// one overrides them.

#include "fighters/core/fighter_step.h"

#include "core/numbers.h"
#include "fighters/core/action_blocks.h"
#include "fighters/core/combos.h"
#include "fighters/core/effect_cues.h"
#include "fighters/core/level.h"
#include "fighters/core/sound_cues.h"
#include "fighters/core/special_moves.h"
#include "fighters/core/state_blocks.h"
#include "fighters/core/strikes.h"

namespace korvath {
namespace {

constexpr int kEntranceGravity = 4;
constexpr KnockBack kDefeat{-8, -1};
// While one of these lasts, turn_to_target() leaves the facing alone.
constexpr States kFacingHeld = kCarried | State::special_move | State::defeat | State::victory;

class LiveFighter final : public Fighter {
 public:
  LiveFighter(Team& of, Vec2 at, const Character& as, std::unique_ptr<Controller> steered_by)
      : Fighter(of, at, as, std::move(steered_by)) {
    register_sounds(*this);
  }

  // Distances come first because the later parts read them. Commands are given after move(), so a
  // speed that they set cannot reach move() before the next step.
  void step() override {
    measure_distances();
    turn_to_target();
    settle_on_the_ground();
    fall_through_the_air();
    derive_actions_from_states(*this);

    run_action_blocks(*this);
    run_special_moves(*this);
    run_victory_block(*this);
    apply_knock_back();

    run_ground_combo(*this);
    run_air_attack(*this);
    controller->call_special_move(*this);

    move();
    controller->give_commands(*this);
    test_defeat();
    test_victory();
    controller->think(*this);
  }

  void end_step() override {
    // This decides which frame the hitboxes and effects see: the one before the animation
    // advances, or the one after. The sound cues come after the advance either way.
    const bool strikes_first = character.strikes_before_animating[team.side];
    if (!strikes_first) animation.scr_animation_check();
    make_hitboxes(*this);
    if (character.after_hitboxes) character.after_hitboxes(*this);
    make_effects(*this);
    if (strikes_first) animation.scr_animation_check();

    // The hitboxes made above read this flag when they test for a hit at the start of the next
    // step, so a fighter stunned by now also loses the blow it has just struck.
    const bool stunned = cha_attr_take_damage_time > 0 && !cha_act.has(Action::block);
    cha_var_cancel_damage = stunned || cha_var_cancel_special_move;
    play_sound_cues(*this);
  }

 private:
  void measure_distances() {
    const Vec2 target = cha_var_enemy().position;
    cha_var_distance_to_wall = level::distance_to_wall(box());
    cha_var_distance_to_roof = distance(box(), level::kRoof);
    cha_var_distance_to_enemy_x = gap_to(target);
    // The second point borrows the fighter's own x, so that only the height difference counts.
    cha_var_distance_to_enemy_y = scr_distance_to_target(position, {position.x, target.y});
  }

  void turn_to_target() {
    // At the last stage of the combo the facing stays as it is, even if the target gets to the
    // other side.
    if (cha_state.any(kFacingHeld) || cha_attr_attack_combo >= cha_attr_max_attack_combo) return;
    turn_to(cha_var_enemy().position);
  }

  void settle_on_the_ground() {
    if (!grounded()) return;
    cha_act.clear(Action::jump);
    cha_attr_air_attack_time = 0;
    cha_var_sound = false;
  }

  void fall_through_the_air() {
    if (!airborne()) return;
    // The computer may decide on a dash at the top of a jump, where it would hold it for ever.
    cha_act.clear(kDashes);
    // A negative speed is upward. At exactly 0 the action stays as it was. The air attack is left
    // out of the group, so choosing a flight action does not switch it off.
    if (cha_state.none({State::take_damage, State::knock_down}) && cha_attr_y_speed != 0) {
      const Action flight = cha_attr_y_speed < 0 ? Action::jump : Action::jump_idle;
      cha_act.choose(flight, kPlainActions - Action::air_attack_combo_1);
    }
    // During the entrance the speed grows by 4 a step, so from rest it runs 4, 8, 12. A stunned or
    // attacking fighter gains none.
    if (cha_state.none({State::take_damage, State::air_attack_combo})) {
      cha_attr_y_speed += cha_state.has(State::blinkor_no_jutsu) ? kEntranceGravity : cha_attr_gravity_force;
    }
    cha_state.clear({State::chakra_charge, State::jutsu_stance});
  }

  // The speeds are written again in each step while the time lasts, which overrides the gravity
  // added earlier in the same step. The stun is dropped in favour of the knock down.
  void apply_knock_back() {
    if (cha_attr_knock_back_time <= 0) return;
    --cha_attr_knock_back_time;
    cha_state.choose(State::knock_down, kReeling);
    cha_attr_take_damage_time = 0;
    cha_attr_x_speed = cha_attr_knock_back_x_speed;
    cha_attr_y_speed = cha_attr_knock_back_y_speed;
  }

  void move() {
    const Fighter& target = cha_var_enemy();
    // A frozen target does not bound the movement unless the rules say so.
    const bool hemmed_in = !target.frozen() || team.rules.hemmed_in_by_frozen_target;
    move_across(hemmed_in ? Bounds{target.box(), team.arena.world.room().view} : Bounds{});
    move_up_or_down(team.rules.stopped_by_roofs);
    test_ground();
  }

  void test_defeat() {
    // The state is tested so that the knock back is started once and not renewed in every later
    // step.
    if (!out_of_health() || cha_state.has(State::defeat)) return;
    cha_state.set(State::defeat);
    set_knock_back(kDefeat.toward(cha_var_direction));
  }

  void test_victory() {
    const Fighter& target = cha_var_enemy();
    // The target must have entered its own defeat state; empty health alone is not enough.
    const bool beaten = target.out_of_health() && !target.frozen() && target.cha_state.has(State::defeat);
    if (beaten && cha_state.none(kDown | State::victory)) cha_act.set(Action::victory);
  }
};

}  // namespace

Fighter& create_fighter(Team& team, Vec2 position, const Character& character,
                        std::unique_ptr<Controller> controller) {
  return team.create<LiveFighter>(position, character, std::move(controller));
}

}  // namespace korvath
