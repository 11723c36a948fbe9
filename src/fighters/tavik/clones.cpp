/*
 * Gives each kind of clone its order and lets a fighter call one. The call functions puff smoke,
 * create the clone near the fighter and add it to the side's clones; after that the base class
 * drives it through act(), take_order() and cue(). Clones that strike use their creator's skill
 * and share the side's clone hitboxes, which they also read to learn whether a blow is already
 * there.
 */
#include "fighters/tavik/clones.h"

#include "core/numbers.h"
#include "fighters/core/dust.h"
#include "fighters/core/hitbox.h"
#include "fighters/core/level.h"
#include "fighters/core/smoke.h"
#include "fighters/tavik/assist_clone.h"

namespace korvath::tavik {
namespace {

Pose load_hand_sign(const Arena& arena, HandSign sign) {
  return sign == HandSign::first ? load_pose(arena, "spr_tavik_default_special_move_cast_1", looping(2))
                                 : load_pose(arena, "spr_tavik_default_special_move_cast_2", looping(3));
}

class HandSignClone final : public AssistClone {
 public:
  HandSignClone(Team& of, Vec2 at, HandSign sign, int steps)
      : AssistClone(of, at),
        pose_(load_hand_sign(of.arena, sign)),
        pose_depth_(sign == HandSign::first ? depths::kFighter : depths::kAttacking),
        cha_attr_destroy_time_(steps) {}

 private:
  void act() override {
    // The time starts to run only after the landing, so a fall does not shorten the pose.
    if (!has_landed()) return;
    hold(pose_, pose_depth_);
    cha_ai_act_destroy_ = count_down(cha_attr_destroy_time_);
  }

  void cue() override {
    if (shows(pose_)) team.sounds.start(kCloneCast, Cut::nothing, Repeat::looped);
  }

  Pose pose_;
  int pose_depth_;
  int cha_attr_destroy_time_;
};

class AirAttackClone final : public AssistClone {
 public:
  AirAttackClone(Team& of, Vec2 at) : AssistClone(of, at) {}

 private:
  static constexpr Reach kReach = mirrored({16, -60}, {36, 56});
  static constexpr double kDamageFactor = 20;

  const Pose& pose() const { return cha_var_creator().pose(Action::air_attack_combo_1); }

  // The attack is armed a step before it shows, and in that step the clone sinks a pixel.
  void act() override {
    // Tested before armed_ is renewed, which gives the delay of a step. Once the clone is no
    // longer airborne, armed_ drops and the pose is not held again.
    if (armed_) hold(pose(), depths::kAttacking);
    armed_ = airborne();
    cha_ai_act_destroy_ = count_down(cha_attr_destroy_time_);
  }

  void cue() override {
    // While frame 2 shows, the test for an existing hitbox keeps a second blow from being laid
    // over the first.
    if (shows(pose(), at_frame(2)) && !team.clone_hitboxes.exists()) {
      const Blow blow{.box = kReach.from(position, cha_var_direction),
                      .damage = kDamageFactor * cha_var_creator().cha_attr_taijutsu,
                      .hit_sound = &kCloneHit};
      strike(team, blow, Striker::clone);
    }
    if (shows(pose(), at_frame(0))) team.sounds.start(kCloneSwing);
  }

  bool armed_ = false;
  int cha_attr_destroy_time_ = 18;
};

// Its order stands: once the cast is spent, the cast's decision is taken anew in every step, and phases whose
// time is spent pass on at once. So several are on together, the last one shows, and any lapse ends the
// attack.
class PartnerClone final : public AssistClone {
 public:
  PartnerClone(Team& of, Vec2 at)
      : AssistClone(of, at), cast_pose_(load_hand_sign(of.arena, HandSign::first)) {
    // Reads the creator's distance, because the clone's own is still zero before its first step. A
    // gap of 30 gives a cast of 42 steps and 28 for the run; a gap of 20 gives a cast of 46 and no
    // time to run.
    const bool will_run = is_above(cha_var_creator().cha_var_distance_to_enemy_x, kRunGap);
    cast_time_ = will_run ? 42 : 46;
    run_time_ = will_run ? 28 : 0;
  }

 private:
  static constexpr double kRunGap = 24;
  static constexpr double kStrikingGap = 34;
  static constexpr double kStrikingHeight = 50;
  static constexpr double kLead = 4;

  const Pose& pose(Phase phase) const { return cha_var_creator().pose(special(1, phase)); }
  bool beyond(double gap) const { return is_above(cha_var_distance_to_enemy_x_, gap); }
  bool too_high() const { return is_above(cha_var_creator().cha_var_distance_to_enemy_y, kStrikingHeight); }

  // A reason not to strike leads to attack_finish, so the clone still plays its ending instead of
  // going at once.
  Phase attack_or_finish() const {
    const bool fooled = team.rules.clones_mind_the_log && team.opponent().logs.exists();
    return cha_var_enemy().down() || too_high() || fooled ? Phase::attack_finish : Phase::attack_start;
  }

  // Tells whether the phase is on and has just ended.
  bool runs_out(Phase phase, int& time, bool cut_short = false) {
    if (!phases_.has(phase)) return false;
    hold(pose(phase), depths::kFighter);
    // Pins the clone 4 ahead of its creator in whichever phase is on, so it follows the creator
    // instead of moving at a speed of its own.
    position.x = cha_var_creator().position.x + kLead * cha_var_direction_finding();
    if (cut_short) time = 0;
    if (!count_down(time)) return false;
    phases_.clear(phase);
    return true;
  }

  void act() override {
    if (!has_landed()) return;
    hold(cast_pose_, depths::kFighter);
    cha_state.set(State::special_move);
    if (count_down(cast_time_)) phases_.set(beyond(kRunGap) ? Phase::run : attack_or_finish());

    // The checks stand in the order of the phases, so a phase set by one of them is already
    // counted down further below in the same step. The run stops early at a gap of 24 or less. If
    // its time runs out at a gap of 30, the attack can still follow; at 40 the clone goes straight
    // to the finish.
    if (runs_out(Phase::run, run_time_, !beyond(kRunGap))) {
      phases_.set(beyond(kStrikingGap) ? Phase::attack_finish : attack_or_finish());
    }
    if (runs_out(Phase::attack_start, start_time_)) phases_.set(Phase::attack_loop);
    if (runs_out(Phase::attack_loop, loop_time_, beyond(kStrikingGap) || too_high()))
      phases_.set(Phase::attack_finish);
    cha_ai_act_destroy_ = runs_out(Phase::attack_finish, finish_time_);
  }

  void take_order() override {
    // A creator that is hit or down takes the clone with it, without smoke. If the order has just
    // ended by itself, this is skipped and the base class adds the smoke.
    if (grounded() && !cha_ai_act_destroy_ && cha_var_creator().cha_state.any(kReeling)) vanish();
  }

  void cue() override {
    if (shows(cast_pose_)) team.sounds.start(kCloneCast, Cut::nothing, Repeat::looped);
    if (!shows(pose(Phase::run))) return;
    raise_clone_run_dust(*team.clones.first());
    team.sounds.start(kCloneStep);
    team.sounds.stop(kCloneCast);
  }

  Pose cast_pose_;
  Flags<Phase> phases_;
  int cast_time_;
  int run_time_;
  int start_time_ = 13;
  int loop_time_ = 45;
  int finish_time_ = 13;
};

class MissileClone final : public AssistClone {
 public:
  MissileClone(Team& of, Vec2 at)
      : AssistClone(of, at),
        pose_(load_pose(of.arena, "spr_tavik_default_special_move_4_fly", looping(7, 3))) {}

 private:
  static constexpr FrameWindow kFlying = from_frame(2);
  static constexpr int kSpeed = 16;
  static constexpr double kDrop = 20;
  static constexpr Reach kReach = mirrored({10, -30}, {30, 30});
  static constexpr double kDamageFactor = 100;

  Box box_ahead() const { return box().moved(sign_of(cha_attr_x_speed), 0); }

  void act() override {
    if (!airborne()) return;
    hold(pose_, depths::kFighter);
    cha_state.set(State::special_move);
  }

  // It bursts on any hitbox of its side's clones, which as a rule is its own.
  void take_order() override {
    // The body has already moved in this step, so a speed set here counts from the next one.
    // Clearing it first keeps the clone in place before frame 2 and once it is spent.
    cha_attr_x_speed = 0;
    if (!shows(pose_, kFlying)) return;
    // A blow made in cue() is found here a step later, which is how a hit ends the flight.
    const bool spent = team.clone_hitboxes.exists();
    if (!spent) {
      depth = depths::kAttacking;
      cha_attr_x_speed = kSpeed * cha_var_direction_finding();
    }
    if (shows(pose_, at_frame(2))) position.y += kDrop;
    cha_ai_act_destroy_ = spent || level::meets_wall(box_ahead());
  }

  void cue() override {
    if (shows(pose_, kFlying) && overlap(box_ahead(), cha_var_enemy().box())) {
      cha_attr_x_speed = 0;
      // The knock back follows the way the creator faces now, which can differ from the clone's
      // own direction.
      const Blow blow{.box = kReach.from(position, cha_var_direction),
                      .damage = kDamageFactor * cha_var_creator().cha_attr_taijutsu,
                      .knock_back = kLaunch.toward(cha_var_creator().cha_var_direction),
                      .hit_sound = &kMissileHit};
      strike(team, blow, Striker::clone);
    }
    if (shows(pose_, at_frame(1))) team.sounds.play(kCloneAppears);
  }

  Pose pose_;
};

// Order stands for the constructor arguments that follow the team and the place. Smoke and clone
// have separate offsets because they can differ: for the missile clone the smoke lies 22 behind
// the fighter and the clone only 1.
template <class Clone, class... Order>
void call(Fighter& fighter, Vec2 smoke, Vec2 clone, Order... order) {
  Team& team = fighter.team;
  puff_smoke(team, fighter.ahead(smoke));
  team.clones.add(team.create<Clone>(fighter.ahead(clone), order...));
}

}  // namespace

void call_hand_sign_clone(Fighter& fighter, double behind, HandSign sign, int steps) {
  call<HandSignClone>(fighter, {-behind, 0}, {-behind, 1}, sign, steps);
}

void call_air_attack_clone(Fighter& fighter) {
  call<AirAttackClone>(fighter, {-10, -35}, {-10, -35});
}

// The clone casts 18 behind the fighter; the first phase after the cast puts it 4 ahead.
void call_partner_clone(Fighter& fighter) {
  call<PartnerClone>(fighter, {-18, 0}, {-18, 1});
}

void call_missile_clone(Fighter& fighter) {
  call<MissileClone>(fighter, {-22, -48}, {-1, -48});
}

}  // namespace korvath::tavik
