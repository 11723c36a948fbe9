#pragma once

#include "fighters/core/character.h"
#include "fighters/core/sound_names.h"

// The shapes of row that every character's tables have.

namespace korvath {

// Close in front of the chest, where most techniques strike.
inline constexpr Reach kPointBlank = mirrored({18, -51}, {32, 20});
// The same, a unit nearer when the fighter faces "right".
inline constexpr Reach kPointBlankUneven{{{18, -51}, {-50, -51}}, {32, 20}};
inline constexpr Reach kAllAround = mirrored({-64, -65}, {128, 64});

// One blow of the ground combo.
constexpr HitboxRow combo_blow(int stage, int frame, Reach reach, const Sound& hit,
                               Sides heard_after_action = {}) {
  return {.action = combo_stage(stage),
          .window = at_frame(frame),
          .reach = reach,
          .damage = taijutsu(20),
          .hit_sound = &hit,
          .heard_after_action = heard_after_action};
}

// A silent hit in every step of a window.
constexpr HitboxRow flurry(Action action, FrameWindow window, Reach reach, Damage damage,
                           Aim aim = Aim::ahead) {
  return {.action = action,
          .window = window,
          .emit = Emit::every_step,
          .reach = reach,
          .damage = damage,
          .aim = aim};
}

// A silent hit in every other step of a window.
constexpr HitboxRow pulses(Action action, FrameWindow window, Reach reach, Damage damage) {
  return {.action = action, .window = window, .reach = reach, .damage = damage};
}

// The hit that ends a technique and sends its victim flying.
constexpr HitboxRow last_hit(Action action, FrameWindow window, Reach reach, Damage damage,
                             KnockBack knock_back, const Sound& hit = sfx::kSpecialHit1,
                             Aim aim = Aim::ahead) {
  return {.action = action,
          .window = window,
          .reach = reach,
          .damage = damage,
          .knock_back = knock_back,
          .hit_sound = &hit,
          .aim = aim};
}

inline constexpr HitboxRow kFinisherFlurry =
    flurry(Action::attack_combo_6, frames(5, 8), kPointBlank, ninjutsu(2));

// It comes after the stage's action has ended.
constexpr HitboxRow finisher_last_hit(Reach reach) {
  HitboxRow row = last_hit(Action::attack_combo_6, at_frame(9), reach, ninjutsu(2), kLaunch, sfx::kHit6);
  row.heard_after_action = kBothSides;
  return row;
}

constexpr HitboxRow air_blow(int frame, Reach reach, const Sound& hit) {
  return last_hit(Action::air_attack_combo_1, at_frame(frame), reach, taijutsu(20), {16, 8}, hit,
                  Aim::air_attack);
}

template <class Row>
constexpr Row only_on(Sides sides, Row row) {
  row.sides = sides;
  return row;
}

inline constexpr SoundCue kAirAttackSwing{Action::air_attack_combo_1, sfx::kSwing3, Cut::same_role};
inline constexpr SoundCue kAirAttackShout{Action::air_attack_combo_1, voice::kCombo4, Cut::same_role};
inline constexpr SoundCue kVictoryShout{Action::victory, voice::kVictory, Cut::whole_side, at_frame(1)};

inline constexpr LandingCue kJumpLanding{Action::jump_idle};
inline constexpr LandingCue kEntranceLanding{Action::blinkor_no_jutsu};

}  // namespace korvath
