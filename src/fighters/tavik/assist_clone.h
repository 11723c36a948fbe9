#pragma once

#include "fighters/core/fighter.h"

namespace korvath::tavik {

inline constexpr Sound kCloneStep{"sfx_*_ai_step_1"};
inline constexpr Sound kCloneSwing{"sfx_*_ai_attack_combo_1", SoundRole::attack_combo_sfx};
inline constexpr Sound kCloneHit{"sfx_*_ai_attack_combo_hit_1", SoundRole::attack_combo_hit};
inline constexpr Sound kMissileHit{"sfx_*_ai_attack_combo_hit_2", SoundRole::attack_combo_hit};
inline constexpr Sound kCloneCast{"sfx_*_ai_special_move_cast", SoundRole::special_move_sfx};
inline constexpr Sound kCloneAppears{"sfx_*_ai_smoke_create", SoundRole::special_move_sfx};

// What the clones share. Nothing can hit one. It learns where it stands only when it first moves, so it shows
// its order no sooner than in its second step.
class AssistClone : public Body {
 public:
  std::string object_name() const override;
  double frame() const override { return animation_.position(); }
  void step() final;
  void end_step() final;

 protected:
  AssistClone(Team& of, Vec2 at);

  // Its order, in three parts: before it moves, after it has moved, and once its frame has advanced.
  virtual void act() = 0;
  virtual void take_order() {}
  virtual void cue() {}

  const Fighter& cha_var_creator() const { return *team.fighter; }
  const Fighter& cha_var_enemy() const { return cha_var_creator().cha_var_enemy(); }

  void hold(const Pose& pose, int at_depth);
  // For a clone that works on the ground. Tells whether it is there; until then it falls.
  bool has_landed();
  bool shows(const Pose& pose, const FrameWindow& window = kAnyFrame) const {
    return animation_.name == &pose && window.holds(frame());
  }
  // Ends it, without the smoke that follows cha_ai_act_destroy_.
  void vanish();

  double cha_var_distance_to_enemy_x_ = 0;
  bool cha_ai_act_destroy_ = false;

 private:
  Animation<const Pose*> animation_;
};

}  // namespace korvath::tavik
