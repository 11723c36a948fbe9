/*
 * Raises the dust of running, jumping and being knocked down. Each public function hands a type
 * and an offset to raise, which makes either a batch of drifting puffs or one animated cloud. New
 * dust joins the team's counted effects, and raise looks there to hold back more of the same type
 * until the old is gone. The facing is taken when the dust is made and does not follow the body
 * afterwards.
 */
#include "fighters/core/dust.h"

#include "core/numbers.h"
#include "fighters/core/effect.h"

namespace korvath {
namespace {

constexpr EffectType kRunDust{"sfx_ground_dust_run_effect", "spr_sfx_ground_dust_run_effect", 5,
                              depths::kBehindFighters};
// Shares the sprite of kRunDust but is a type of its own. Types are told apart by address, so a
// clone's dust and its fighter's do not block each other.
constexpr EffectType kCloneRunDust{"ai_sfx_ground_dust_run_effect", kRunDust.sprite, 5,
                                   depths::kBehindFighters};
constexpr EffectType kJumpDust{"sfx_ground_dust_jump_effect", "spr_sfx_ground_dust_jump_effect", 3,
                               depths::kBehindFighters};
constexpr EffectType kKnockDownDust{"sfx_ground_dust_knock_down_effect",
                                    "spr_sfx_ground_dust_knock_down_effect", 5, depths::kBehindFighters};

constexpr int kPuffsPerBatch = 8;
constexpr double kPuffDrag = 0.1;
constexpr double kPuffShrink = 0.025;
constexpr double kPuffFade = 0.05;
constexpr double kCloudFade = 0.08;

class Puff final : public Effect {
 public:
  Puff(Team& team, const EffectType& type, Vec2 at, int facing)
      : Effect(team, type, at),
        obj_var_direction_(facing),
        drift_{random().real(-1, 1), random().real(-1, 1)} {
    show_any_frame();
    resize(random().real(0.66, 1.33));
  }

  void step() override {
    if (team_.motion_held()) return;
    drift_ = {scr_sfx_min_max(drift_.x, 0, kPuffDrag), scr_sfx_min_max(drift_.y, 0, kPuffDrag)};
    // Reads the y scale because the x scale carries the sign of the facing.
    resize(style_.scale.y - kPuffShrink);
    // From an alpha of 1 a puff lasts 20 steps and loses 0.5 of its scale, so even the smallest,
    // at 0.66, is gone before its scale could turn negative.
    if (fade(kPuffFade)) destroy();
  }

  void end_step() override {
    if (!team_.animation_held()) position += drift_;
  }

 private:
  void resize(double scale) { style_.scale = {scale * obj_var_direction_, scale}; }

  int obj_var_direction_;
  Vec2 drift_;
};

class Cloud final : public AnimatedEffect {
 public:
  Cloud(Team& team, const EffectType& type, Vec2 at, int facing) : AnimatedEffect(team, type, at) {
    style_.scale.x = facing;
  }

 private:
  // The result of fade is not needed, since AnimatedEffect::step ends the cloud with its last
  // frame.
  void act() override {
    if (!team_.motion_held()) fade(kCloudFade);
  }
};

template <class Dust>
void raise(const Body& body, const EffectType& type, Vec2 offset, int count = 1) {
  Team& team = body.team;
  // Asked once, before the loop. Inside it, the first puff would stop the other seven.
  if (find_effect(team, type)) return;
  for (int i = 0; i < count; ++i) {
    team.counted_effects.add(team.create<Dust>(type, body.ahead(offset), body.cha_var_direction_finding()));
  }
}

}  // namespace

void raise_run_dust(const Body& fighter) {
  raise<Puff>(fighter, kRunDust, {0, -8}, kPuffsPerBatch);
}

void raise_clone_run_dust(const Body& clone) {
  raise<Puff>(clone, kCloneRunDust, {0, -8}, kPuffsPerBatch);
}

void raise_jump_dust(const Body& fighter, Vec2 offset) {
  raise<Cloud>(fighter, kJumpDust, offset);
}

// The offset is mirrored with the facing: the dust starts 44 to the left of a fighter facing
// right, and 44 to the right of one facing left.
void raise_knock_down_dust(const Body& fighter) {
  raise<Cloud>(fighter, kKnockDownDust, {-44, 0});
}

}  // namespace korvath
