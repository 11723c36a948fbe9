/*
 * Runs the step that the clones have in common and leaves three places for a subclass. act() sets
 * pose and speed, the body then moves and tests the ground, take_order() reacts to where it now
 * is, and cue() adds sounds and blows after the animation has been advanced. A clone ends either
 * through cha_ai_act_destroy_, with smoke, or by calling vanish() directly.
 */
#include "fighters/tavik/assist_clone.h"

#include <fmt/core.h>

#include "fighters/core/smoke.h"

namespace korvath::tavik {
namespace {

constexpr Sound kCloneHandSeal{"sfx_*_ai_hand_seal_1"};
constexpr Sound kCloneSecondSwing{"sfx_*_ai_attack_combo_2", SoundRole::attack_combo_sfx};
constexpr Sound kCloneVanishes{"sfx_*_ai_smoke_destroy", SoundRole::special_move_sfx};

constexpr SoundBinding kSounds[] = {
    {kCloneStep, 1},         {kCloneHandSeal, 10},    {kCloneSwing, 13},
    {kCloneSecondSwing, 13}, {kCloneHit, 19},         {kMissileHit, 16},
    {kCloneCast, 9},         {kCloneAppears, 58, 60}, {kCloneVanishes, 59, 61},
};

}  // namespace

AssistClone::AssistClone(Team& of, Vec2 at) : Body(of, at, of.rules.debug_colors.clone) {
  take_pose(cha_var_creator().pose(Action::idle));
  for (const SoundBinding& binding : kSounds) team.sounds.load(binding);
  team.sounds.play(kCloneAppears);
}

std::string AssistClone::object_name() const {
  return fmt::format("obj_tavik_default_{}_ai", to_string(team.side));
}

void AssistClone::step() {
  cha_var_distance_to_enemy_x_ = gap_to(cha_var_enemy().position);
  if (!cha_state.has(State::special_move)) turn_to(cha_var_enemy().position);
  if (airborne()) cha_attr_y_speed += cha_var_creator().cha_attr_gravity_force;

  act();
  move_across({.obstacle = cha_var_enemy().box()});
  move_up_or_down(true);
  test_ground();
  take_order();

  // take_order() may already have called vanish(); the second test keeps the clone from ending
  // twice.
  if (!cha_ai_act_destroy_ || destroyed()) return;
  puff_smoke(team, position);
  vanish();
}

void AssistClone::end_step() {
  animation_.scr_animation_check();
  cue();
}

void AssistClone::hold(const Pose& pose, int at_depth) {
  // The address of the pose serves as the animation's name and shows() compares it, so a pose must
  // stay in place while it plays, as a member does.
  animation_.play(&pose, pose.frames);
  take_pose(pose);
  depth = at_depth;
  // Cancels the gravity added earlier in the step, so a clone held in the air keeps its height.
  cha_attr_y_speed = 0;
}

bool AssistClone::has_landed() {
  if (airborne()) {
    const Pose& falling = cha_var_creator().pose(Action::jump_idle);
    animation_.play(&falling, falling.frames);
    take_pose(falling);
  }
  return grounded();
}

void AssistClone::vanish() {
  team.sounds.play(kCloneVanishes);
  // The cast sound runs as a loop and has to be stopped explicitly.
  team.sounds.stop(kCloneCast);
  destroy();
}

}  // namespace korvath::tavik
