/*
 * Describes one fighter as constant data, which kCharacter gathers into a single record. The
 * tables are keyed by action, or by special move number and phase, so animations, hitboxes and
 * sounds meet through those keys and through the frame numbers of the animation being played. A
 * change to an animation's length therefore has to be checked against the hitbox and sound rows
 * that name its frames. The moves themselves and the finisher's hook come from moves.cpp.
 */
#include "fighters/veyl/veyl.h"

#include "fighters/core/common_rows.h"
#include "fighters/veyl/fire.h"
#include "fighters/veyl/moves.h"

namespace korvath::veyl {
namespace {

using enum Action;
using Phase::attack_finish, Phase::attack_loop, Phase::attack_start;

// Each phase listed for a special move in moves.cpp has its row here; move 1 alone has a run
// phase. The first number is the last frame, counted from 0, so play_once(4) on attack_start still
// reaches frame 3, where move 4 releases its fireball.
constexpr AnimationRow kAnimations[] = {
    {blinkor_no_jutsu, looping(1)},
    {idle, looping(5)},
    {run, looping(5)},
    {jump, looping(3)},
    {jump_idle, looping(4)},
    {block, looping(4)},
    {chakra_charge, looping(8, 4)},
    {jutsu_stance, looping(8, 3)},
    {back_dash, play_once(4)},
    {forward_dash, play_once(4)},
    {take_damage, looping(4)},
    {take_backstab_damage, looping(4)},
    {take_air_damage, looping(4)},
    {knock_back, looping(4)},
    {fall_down, looping(4)},
    {knock_down, looping(5, 4)},
    {stand_up, play_once(5)},
    {attack_combo_1, play_once(4)},
    {attack_combo_2, play_once(4)},
    {attack_combo_3, play_once(6)},
    {attack_combo_4, play_once(6)},
    {attack_combo_5, play_once(6)},
    {attack_combo_6, play_once(10)},
    {air_attack_combo_1, play_once(3)},
    {special(1, Phase::cast), looping(4)},
    {special(1, Phase::run), looping(5)},
    {special(1, attack_start), play_once(4)},
    {special(1, attack_loop), looping(1)},
    {special(1, attack_finish), play_once(6)},
    {special(2, Phase::cast), looping(4)},
    {special(2, attack_start), play_once(4)},
    {special(2, attack_loop), looping(1)},
    {special(2, attack_finish), play_once(6)},
    {special(3, Phase::cast), looping(8, 4)},
    {special(3, attack_start), play_once(4)},
    {special(3, attack_loop), looping(1)},
    {special(3, attack_finish), play_once(6)},
    {special(4, Phase::cast), play_once(5)},
    {special(4, attack_start), play_once(4)},
    {special(4, attack_loop), looping(1)},
    {special(4, attack_finish), play_once(2)},
    {victory, looping(15, 15)},
};

// Where the thunderbolt falls.
constexpr Reach kColumn = mirrored({-16, -256}, {32, 256});

// Special moves 1 to 3 share one pattern: hits through attack_start and attack_loop, more in the
// early part of attack_finish, then a single last hit in frame 5. That frame must exist, and
// play_once(6) for attack_finish provides it. Move 3 aims at the target instead of reaching out
// from the fighter, and its last hit spells out the sound because the aim comes after it in the
// argument list. Move 4 has no row, as its fireball is an object of its own.
constexpr HitboxRow kHitboxes[] = {
    combo_blow(1, 2, mirrored({4, -44}, {24, 16}), sfx::kHit1, kEnemyOnly),
    combo_blow(2, 2, mirrored({10, -45}, {32, 16}), sfx::kHit2, kEnemyOnly),
    combo_blow(3, 3, mirrored({12, -60}, {38, 52}), sfx::kHit3),
    combo_blow(4, 2, mirrored({12, -90}, {38, 66}), sfx::kHit4),
    combo_blow(5, 3, mirrored({12, -64}, {26, 50}), sfx::kHit5),
    kFinisherFlurry,
    finisher_last_hit(kPointBlankUneven),
    air_blow(2, mirrored({16, -60}, {36, 46}), sfx::kHit4),

    flurry(special(1, attack_start), frames(1, 4), kPointBlank, ninjutsu(2)),
    flurry(special(1, attack_loop), kAnyFrame, kPointBlank, ninjutsu(2)),
    pulses(special(1, attack_finish), from_frame(0).up_to(4), kPointBlank, ninjutsu(2)),
    last_hit(special(1, attack_finish), early_in_frame(5), kPointBlank, ninjutsu(2), kShove),

    flurry(special(2, attack_start), frames(1, 4), kAllAround, ninjutsu(2)),
    flurry(special(2, attack_loop), kAnyFrame, kAllAround, ninjutsu(2)),
    pulses(special(2, attack_finish), from_frame(0).up_to(4), kAllAround, ninjutsu(2)),
    last_hit(special(2, attack_finish), early_in_frame(5), kAllAround, ninjutsu(2), kLaunch),

    flurry(special(3, attack_start), frames(1, 4), kColumn, ninjutsu(8), Aim::at_target),
    flurry(special(3, attack_loop), kAnyFrame, kColumn, ninjutsu(4), Aim::at_target),
    flurry(special(3, attack_finish), from_frame(0).up_to(4), kColumn, ninjutsu(4), Aim::at_target),
    last_hit(special(3, attack_finish), early_in_frame(5), kColumn, ninjutsu(4), kShove, sfx::kSpecialHit1,
             Aim::at_target),
};

// The first number is a gap, as kAnyGap shows, and the digits are special move numbers. Move 2,
// which strikes all around, is listed for the narrow gap of 52 alone. Move 3 appears just beside
// 2500, while move 4 is the one that remains at any gap.
constexpr MoveChoice kMoveChoices[] = {
    {52, 1500, "2"},
    {416, 2500, "134"},
    {416, 1000, "14"},
    {MoveChoice::kAnyGap, 1000, "4"},
};

constexpr Sound kSpecialHit3{"sfx_*_special_move_attack_combo_hit_3", SoundRole::attack_combo_hit};
constexpr Sound kSkarnCall{"voice_*_special_move_skarn", SoundRole::special_move_voice};
constexpr Sound kRivulenCall{"voice_*_special_move_skarn_rivulen", SoundRole::special_move_voice};
constexpr Sound kQilvarCall{"voice_*_special_move_qilvar", SoundRole::special_move_voice};
constexpr Sound kBlazorbCall{"voice_*_special_move_embrel_blazorb_no_jutsu", SoundRole::special_move_voice};

// In move order. A hit on the fighter cuts these calls short, so a new call has to be added here
// as well.
constexpr const Sound* kCalls[] = {&kSkarnCall, &kRivulenCall, &kQilvarCall, &kBlazorbCall};

// The voices bound here have numbers above first_voice_asset, 96, and the effects written out with
// a number lie below it.
constexpr SoundBinding kSounds[] = {
    {sfx::kHit2, 20},         {sfx::kHit3, 21},           {sfx::kHit4, 22},
    {kSpecialHit3, 57},       {sfx::kSpecialThrow, 9},    kFlameRoar,
    {voice::kCombo5, 109},    {voice::kCombo6, 118, 120}, {kSkarnCall, 110, 111},
    {kRivulenCall, 112, 113}, {kQilvarCall, 114, 115},    {kBlazorbCall, 116, 117},
    {voice::kVictory, 122},
};

// Moves 1 and 2 are called out when the attack starts, so a cast that is broken off stays silent;
// moves 3 and 4 are called out during the cast. The calls cut sounds of their own role, which
// keeps two calls from overlapping. The looped hand seal cuts nothing and goes on under the call.
constexpr SoundCue kSoundCues[] = {
    {attack_combo_1, sfx::kSwing1},
    {attack_combo_1, voice::kCombo1},
    {attack_combo_2, sfx::kSwing2},
    {attack_combo_2, voice::kCombo2},
    {attack_combo_3, sfx::kSwing3},
    {attack_combo_3, voice::kCombo3},
    {attack_combo_4, sfx::kSwing4},
    {attack_combo_4, voice::kCombo4},
    {attack_combo_5, sfx::kSwing1},
    {attack_combo_5, voice::kCombo5},
    {attack_combo_6, voice::kCombo6},
    kAirAttackSwing,
    kAirAttackShout,
    {special(1, attack_start), kSkarnCall, Cut::same_role},
    {special(2, attack_start), kRivulenCall, Cut::same_role},
    {special(3, Phase::cast), kQilvarCall, Cut::same_role},
    {special(4, Phase::cast), sfx::kHandSeal, Cut::nothing, kAnyFrame, Repeat::looped},
    {special(4, Phase::cast), kBlazorbCall, Cut::same_role},
    {victory, kFlame, Cut::nothing, at_frame(7)},
    {victory, voice::kVictory, Cut::nothing, at_frame(7)},
};

constexpr LandingCue kLandingCues[] = {kJumpLanding, kEntranceLanding};

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it, constexpr
// would keep it private to this source. kSpecialMoves is merely declared here, so its contents
// cannot be read at compile time and the record can hold no more than its address.
constexpr Character kCharacter{
    .name = "veyl",
    .obj_var_palette_sprite = 2,
    .animations = kAnimations,
    .combo = {{{13, 18}, {13, 18}, {19, 24}, {19, 24}, {19, 24}, {31, 36}}},
    .hitboxes = kHitboxes,
    .special_moves = kSpecialMoves,
    .special_move_names = {"Skarn", "Skarn Rivulen", "Qilvar", "Embrel: Blazorb no Jutsu"},
    .move_choices = kMoveChoices,
    .first_voice_asset = 96,
    .sounds = kSounds,
    .sound_cues = kSoundCues,
    .voices_cut_by_a_hit = kCalls,
    .landing_cues = kLandingCues,
    .chakra_aura_x = -4,
    .during_finisher = during_finisher,
};

}  // namespace korvath::veyl
