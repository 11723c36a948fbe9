#pragma once

#include <array>
#include <memory>
#include <string>

#include "fighters/core/body.h"
#include "fighters/core/character.h"
#include "fighters/core/controller.h"

namespace korvath {

// The record of a fighter, of any character and on either side. The parts of its step are free functions on
// this record; fighter_step.cpp lists them in their order. Times are in steps.
struct Fighter : Body, Attributes {
  static constexpr int kDashTime = 16;
  static constexpr int kKnockDownTime = 60;
  static constexpr int kStandUpTime = 19;

  std::string object_name() const override;
  double frame() const override { return animation.position(); }

  // The opponent, frozen or not; never its log.
  Fighter& cha_var_enemy() const { return *team.opponent().fighter; }
  bool frozen() const { return !in_play(); }
  bool down() const { return cha_state.any(kDown); }
  bool out_of_health() const;

  const Pose& pose(Action action) const { return poses_[static_cast<std::size_t>(action)]; }
  void play(Action action) { animation.play(action, pose(action).frames); }
  bool shows(Actions any_of) const { return animation.name && any_of.has(*animation.name); }
  bool shows(Action action, const FrameWindow& window) const {
    return shows(action) && window.holds(frame());
  }

  // A throw counts in the cast's timer.
  int& phase_time(Phase phase) {
    return cha_attr_special_move_time[static_cast<std::size_t>(phase == Phase::throwing ? Phase::cast
                                                                                        : phase)];
  }
  void set_knock_back(const std::optional<KnockBack>& knock_back);

  const Character& character;
  const std::unique_ptr<Controller> controller;
  Actions cha_act{Action::blinkor_no_jutsu};
  Animation<Action> animation;

  // Measured at the start of the step.
  double cha_var_distance_to_wall = 0;
  double cha_var_distance_to_roof = 0;
  double cha_var_distance_to_enemy_x = 0;  // less the fighter's own width
  double cha_var_distance_to_enemy_y = 0;

  bool cha_var_cancel_damage = false;         // no hitbox of its side hits
  bool cha_var_cancel_special_move = false;   // the move was called off, and finishes without effect
  bool cha_var_spawn = false;                 // this cast has called its clones
  bool cha_var_sound = false;                 // this jump has been heard
  bool cha_attr_forward_dash_hitbox = false;  // this dash has struck

  int cha_attr_x_speed_acceleration = 0;  // the speed that a run has built up
  int cha_attr_back_dash_time = kDashTime;
  int cha_attr_forward_dash_time = kDashTime;

  int cha_attr_take_damage_time = 0;
  int cha_attr_knock_back_time = 0;
  int cha_attr_knock_back_x_speed = 0;
  int cha_attr_knock_back_y_speed = 0;
  int cha_attr_knock_down_time = kKnockDownTime;
  int cha_attr_stand_up_time = kStandUpTime;

  int cha_attr_attack_combo = 0;  // the stage reached
  int cha_attr_attack_time = 0;
  int cha_attr_attack_combo_time = 0;
  int cha_attr_attack_combo_delay = 0;       // before a new chain may begin
  int cha_attr_attack_combo_time_delay = 0;  // the chain's age

  int cha_attr_air_attack_combo = 0;  // air attacks in this jump
  int cha_attr_air_attack_time = 0;
  int cha_attr_air_attack_combo_time = 0;

  // The letters entered so far, or the name of the move that the computer has chosen.
  std::string cha_attr_special_move_combo;
  std::array<int, kPhaseCount> cha_attr_special_move_time{};

 protected:
  Fighter(Team& of, Vec2 at, const Character& as, std::unique_ptr<Controller> steered_by);

 private:
  std::array<Pose, kActionCount> poses_;
};

}  // namespace korvath
