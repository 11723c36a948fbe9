#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "core/animation.h"
#include "fighters/core/actions.h"
#include "fighters/core/blow.h"
#include "fighters/core/depths.h"
#include "fighters/core/frame_window.h"
#include "fighters/core/sounds.h"

// The tables that make a character. Offsets count ahead and down from the point between its feet.

namespace korvath {

struct Fighter;
struct MoveObjectType;

// What no table says well.
using Hook = void (*)(Fighter&);

struct Attributes {
  // The side's meters start full.
  double cha_attr_max_health = 10000;
  double cha_attr_max_chakra = 5000;
  double cha_attr_max_stamina = 1200;

  double cha_attr_ninjutsu = 4;
  double cha_attr_taijutsu = 3.5;

  // Speeds in units per step.
  int cha_attr_gravity_force = 1;
  int cha_attr_x_speed_max_acceleration = 12;  // running
  int cha_attr_xy_speed_acceleration = 4;      // steering in the air
  int cha_attr_y_speed_acceleration = -18;     // jumping
  int cha_attr_back_dash_x_speed_acceleration = 16;
  int cha_attr_forward_dash_x_speed_acceleration = 32;
  int cha_attr_special_move_x_speed_acceleration = 18;

  int cha_attr_max_attack_combo = 5;  // the finisher follows this stage
  int cha_attr_max_air_attack_combo = 1;
};

struct AnimationRow {
  Action action;
  FrameRange frames;
};

struct ComboStage {
  int combo_time;       // steps of its action
  int attack_time;      // steps for which the fighter takes no other command
  int entry_bound = 6;  // it can begin once the stage before has fewer steps than this left
};

// ---- Hitboxes

struct Damage {
  double factor;
  double Attributes::*skill;
};

constexpr Damage taijutsu(double factor) {
  return {factor, &Attributes::cha_attr_taijutsu};
}

constexpr Damage ninjutsu(double factor) {
  return {factor, &Attributes::cha_attr_ninjutsu};
}

enum class Emit : std::uint8_t {
  once,  // only while the side has no hitbox; as one lives two steps, that is every other step at most
  every_step,
};

enum class Aim : std::uint8_t {
  ahead,
  at_target,   // a column at the target's x, however far away
  air_attack,  // ahead, but only a target in the air is knocked back
};

struct HitboxRow {
  Action action;
  FrameWindow window = kAnyFrame;
  Emit emit = Emit::once;
  Reach reach;
  Damage damage;
  std::optional<KnockBack> knock_back;
  const Sound* hit_sound = nullptr;
  // A blow whose action has just ended, while its animation plays on, is silent except on these sides.
  Sides heard_after_action{};
  Aim aim = Aim::ahead;
  Sides sides = kBothSides;
};

// ---- Special moves

// Where a move object stands. Of the rows that hold, the last one counts; if none does, it stays where it is.
struct Placement {
  Vec2 offset;
  FrameWindow window = kAnyFrame;  // of the fighter's animation
  bool skips_first_step = false;   // in which the fighter's frame is still that of the phase before
  std::optional<int> depth;
};

constexpr Placement later(FrameWindow window, Vec2 offset, std::optional<int> depth = {}) {
  return {offset, window, true, depth};
}

struct PhaseRow {
  Phase phase;
  int steps;  // counted only on the ground; the last one is also the next phase's first
  std::span<const Placement> placements;
  int depth = depths::kAttacking;
  Hook on_count = nullptr;     // in the steps that count
  Hook each_step = nullptr;    // after the count, on the ground or not
  bool leaves_ground = false;  // its y speed is left alone, and it counts only while that is 0
};

// What follows the freeze.
enum class Launch : std::uint8_t {
  reach_test,        // runs at a distant target; called off if it cannot then be struck
  down_or_log_test,  // called off only for a target that is down or has left a log
  always,
};

struct Range {
  double x;
  double y;
};

struct SpecialMove {
  std::span<const PhaseRow> phases;
  const MoveObjectType* object = nullptr;  // made in the cast
  Vec2 object_start;                       // where it stands until a placement holds
  Launch launch = Launch::always;
  double run_gap = 24;     // it runs while the gap is wider
  double cancel_gap = 38;  // called off if the run ends with a wider one
  // The attack loop breaks off when the target is beyond this. Without it, when the target is down.
  std::optional<Range> loop_range = Range{38, 50};
};

// One of the computer's rules for choosing a special move. The first that holds picks among its moves.
struct MoveChoice {
  static constexpr double kAnyGap = std::numeric_limits<double>::infinity();
  enum class Only : std::uint8_t { always, when_hurt, without_clones };

  double max_gap;
  double min_chakra;
  std::string_view moves;  // their digits
  Only only = Only::always;
};

// ---- Cues

// Starts a sound while an action and its animation run. A looped one is stopped again when they end.
struct SoundCue {
  Action action;
  const Sound& sound;
  Cut cut = Cut::nothing;
  FrameWindow window = at_frame(0);
  Repeat repeat = Repeat::once;
  Sides sides = kBothSides;
};

// Raises landing dust if the fighter is on the ground.
struct LandingCue {
  Action action;
  FrameWindow window = kAnyFrame;
  Vec2 offset{-38, -16};
  bool heard = true;
};

struct Character {
  std::string_view name;
  int obj_var_palette_sprite;
  Attributes attributes;

  std::span<const AnimationRow> animations;
  std::array<ComboStage, 6> combo;
  std::span<const HitboxRow> hitboxes;
  std::span<const SpecialMove, kSpecialMoveCount> special_moves;
  std::array<std::string_view, kSpecialMoveCount> special_move_names;  // for the combo list
  std::span<const MoveChoice> move_choices;

  int first_voice_asset;  // its thirteen everyday voices are numbered in a row
  std::span<const SoundBinding> sounds;
  std::span<const SoundCue> sound_cues;
  std::span<const Sound* const> voices_cut_by_a_hit;
  std::span<const LandingCue> landing_cues;
  double chakra_aura_x = 1;

  Hook during_finisher = nullptr;  // in each step of the last combo stage's animation
  Hook after_hitboxes = nullptr;   // in each end step

  // The sides on which it departs from the rule.
  Sides finisher_waits_for_combo_delay{};
  Sides strikes_before_animating{};  // so its hitboxes and effects go by the last step's frame
  Sides second_jump_voice_plays_out{};
};

}  // namespace korvath
