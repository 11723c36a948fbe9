/*
 * Names the sounds that bindings and cues refer to, without saying what they play: a binding
 * supplies the recording. Each name pairs a pattern, whose star becomes the side's word, with a
 * role that decides which group stops reach it. As inline constants they are single objects across
 * the program, so the references and pointers held in tables elsewhere all lead to the same ones.
 */
#pragma once

#include "fighters/core/sounds.h"

// The sound names that the characters share.

namespace korvath::sfx {

// Those without a role take SoundRole::effect, which has no class of its own beyond the side's.
inline constexpr Sound kEntrance{"sfx_*_blinkor_no_jutsu"};
inline constexpr Sound kStep{"sfx_*_step_1"};
inline constexpr Sound kJump{"sfx_*_jump_1"};
inline constexpr Sound kJumpLanding{"sfx_*_jump_landing_1"};
inline constexpr Sound kChakraCharge{"sfx_*_chakra_charge_1"};
inline constexpr Sound kJutsuStance{"sfx_*_jutsu_stance_1"};
inline constexpr Sound kBackDash{"sfx_*_back_dash_1"};
inline constexpr Sound kForwardDash{"sfx_*_forward_dash_1"};
inline constexpr Sound kKnockDown{"sfx_*_knock_down_1"};
inline constexpr Sound kThrow{"sfx_*_throw_1"};
inline constexpr Sound kHandSeal{"sfx_*_hand_seal_1"};
inline constexpr Sound kBlock{"sfx_*_block"};
inline constexpr Sound kSmokeCreate{"sfx_*_smoke_create"};

// The swings share a role, so a cue with Cut::same_role lets one silence another but spares the
// hits and voices.
inline constexpr Sound kSwing1{"sfx_*_attack_combo_1", SoundRole::attack_combo_sfx};
inline constexpr Sound kSwing2{"sfx_*_attack_combo_2", SoundRole::attack_combo_sfx};
inline constexpr Sound kSwing3{"sfx_*_attack_combo_3", SoundRole::attack_combo_sfx};
inline constexpr Sound kSwing4{"sfx_*_attack_combo_4", SoundRole::attack_combo_sfx};
inline constexpr Sound kHit1{"sfx_*_attack_combo_hit_1", SoundRole::attack_combo_hit};
inline constexpr Sound kHit2{"sfx_*_attack_combo_hit_2", SoundRole::attack_combo_hit};
inline constexpr Sound kHit3{"sfx_*_attack_combo_hit_3", SoundRole::attack_combo_hit};
inline constexpr Sound kHit4{"sfx_*_attack_combo_hit_4", SoundRole::attack_combo_hit};
inline constexpr Sound kHit5{"sfx_*_attack_combo_hit_5", SoundRole::attack_combo_hit};
inline constexpr Sound kHit6{"sfx_*_attack_combo_hit_6", SoundRole::attack_combo_hit};
// These have the longest patterns here. A spelling has room for 56 letters, and a longer one would
// fail to compile. They also share the role of the ordinary hits, so a stop of that role reaches
// both.
inline constexpr Sound kSpecialHit1{"sfx_*_special_move_attack_combo_hit_1", SoundRole::attack_combo_hit};
inline constexpr Sound kSpecialHit2{"sfx_*_special_move_attack_combo_hit_2", SoundRole::attack_combo_hit};
inline constexpr Sound kSpecialThrow{"sfx_*_special_move_throw", SoundRole::special_move_sfx};

}  // namespace korvath::sfx

namespace korvath::voice {

// A stop by SoundRole::voice would reach the whole side, so the cues stop these by name.
inline constexpr Sound kJump1{"voice_*_jump_1", SoundRole::voice};
inline constexpr Sound kJump2{"voice_*_jump_2", SoundRole::voice};
inline constexpr Sound kChakraCharge{"voice_*_chakra_charge_1", SoundRole::voice};
// Their own role lets a knock back silence them all with one stop.
inline constexpr Sound kHurt1{"voice_*_take_damage_1", SoundRole::take_damage};
inline constexpr Sound kHurt2{"voice_*_take_damage_2", SoundRole::take_damage};
inline constexpr Sound kHurt3{"voice_*_take_damage_3", SoundRole::take_damage};
inline constexpr Sound kHurt4{"voice_*_take_damage_4", SoundRole::take_damage};
inline constexpr Sound kKnockBack1{"voice_*_knock_back_1", SoundRole::voice};
inline constexpr Sound kKnockBack2{"voice_*_knock_back_2", SoundRole::voice};
inline constexpr Sound kCombo1{"voice_*_attack_combo_1", SoundRole::attack_combo_voice};
inline constexpr Sound kCombo2{"voice_*_attack_combo_2", SoundRole::attack_combo_voice};
inline constexpr Sound kCombo3{"voice_*_attack_combo_3", SoundRole::attack_combo_voice};
inline constexpr Sound kCombo4{"voice_*_attack_combo_4", SoundRole::attack_combo_voice};
inline constexpr Sound kCombo5{"voice_*_attack_combo_5", SoundRole::attack_combo_voice};
inline constexpr Sound kCombo6{"voice_*_attack_combo_6", SoundRole::attack_combo_voice};
inline constexpr Sound kVictory{"voice_*_victory", SoundRole::voice};

}  // namespace korvath::voice
