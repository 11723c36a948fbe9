/*
 * Describes one fighter as data: animations, hitboxes, the computer's choice of moves, sounds and
 * landing cues, gathered in kCharacter. The tables are tied together by Action values, and
 * special(n, phase) names a phase of the nth entry of kSpecialMoves. Behaviour that does not fit a
 * table comes from moves.cpp through the two hooks, during_finisher and after_hitboxes.
 */
#include "fighters/tavik/tavik.h"

#include "fighters/core/common_rows.h"
#include "fighters/tavik/moves.h"

namespace korvath::tavik {
namespace {

using enum Action;
using Phase::attack_finish, Phase::attack_loop, Phase::attack_start;

// The special rows mirror the phase tables in moves.cpp: moves 1 and 2 have five phases, move 3
// has a stance as well, and move 4 has throwing alone. A phase added there needs its animation
// here.
constexpr AnimationRow kAnimations[] = {
    {blinkor_no_jutsu, looping(1)},
    {idle, looping(3)},
    {run, looping(5)},
    {jump, looping(3)},
    {jump_idle, looping(3)},
    {block, looping(3)},
    {chakra_charge, looping(7, 4)},
    {back_dash, play_once(4)},
    {forward_dash, play_once(4)},
    {jutsu_stance, looping(6, 3)},
    {take_damage, looping(3)},
    {take_backstab_damage, looping(3)},
    {take_air_damage, looping(3)},
    {knock_back, looping(3)},
    {fall_down, looping(3)},
    {knock_down, looping(5, 4)},
    {stand_up, play_once(5)},
    {attack_combo_1, play_once(3)},
    {attack_combo_2, play_once(3)},
    {attack_combo_3, play_once(6)},
    {attack_combo_4, play_once(5)},
    {attack_combo_5, play_once(5)},
    {attack_combo_6, play_once(11)},
    {air_attack_combo_1, play_once(3)},
    {special(1, Phase::cast), looping(3)},
    {special(1, Phase::run), looping(5)},
    {special(1, attack_start), play_once(4)},
    {special(1, attack_loop), looping(1)},
    {special(1, attack_finish), play_once(6)},
    {special(2, Phase::cast), looping(3)},
    {special(2, Phase::run), looping(5)},
    {special(2, attack_start), play_once(4)},
    {special(2, attack_loop), looping(1)},
    {special(2, attack_finish), play_once(6)},
    {special(3, Phase::cast), looping(3)},
    {special(3, Phase::stance), looping(4, 1)},
    {special(3, Phase::run), looping(5)},
    {special(3, attack_start), play_once(4)},
    {special(3, attack_loop), looping(1)},
    {special(3, attack_finish), play_once(8)},
    {special(4, Phase::throwing), play_once(5)},
    {victory, looping(7, 2)},
};

// In moves 1 to 3 the blows follow one pattern: light hits through attack_start, attack_loop and
// the early part of attack_finish, then one last hit that launches. That last hit is tied to the
// length of the animation, frame 5 of play_once(6) and frame 7 of play_once(8), so a shorter
// attack_finish would end before the launch. Combo stage 2 has no row, and one added here would
// hit on top of the clone that after_hitboxes() calls.
constexpr HitboxRow kHitboxes[] = {
    combo_blow(1, 2, mirrored({16, -46}, {32, 16}), sfx::kHit1),
    combo_blow(3, 3, mirrored({16, -46}, {44, 32}), sfx::kHit3),
    combo_blow(4, 2, mirrored({4, -72}, {32, 64}), sfx::kHit4),
    combo_blow(5, 2, mirrored({18, -42}, {32, 20}), sfx::kHit5),
    kFinisherFlurry,
    finisher_last_hit(kPointBlank),
    air_blow(2, mirrored({16, -60}, {36, 56}), sfx::kHit5),

    flurry(special(1, attack_start), frames(1, 4), kPointBlank, ninjutsu(2)),
    flurry(special(1, attack_loop), kAnyFrame, kPointBlank, ninjutsu(2)),
    pulses(special(1, attack_finish), from_frame(0).up_to(4), kPointBlank, ninjutsu(2)),
    last_hit(special(1, attack_finish), early_in_frame(5), kPointBlank, ninjutsu(2), kLaunch),

    flurry(special(2, attack_start), frames(1, 4), kPointBlank, ninjutsu(2)),
    flurry(special(2, attack_loop), kAnyFrame, kPointBlank, ninjutsu(2)),
    pulses(special(2, attack_finish), from_frame(0).up_to(4), kPointBlank, ninjutsu(2)),
    last_hit(special(2, attack_finish), early_in_frame(5), kPointBlank, ninjutsu(2), kLaunch),

    flurry(special(3, attack_start), frames(1, 4), kPointBlank, ninjutsu(2)),
    flurry(special(3, attack_loop), kAnyFrame, kPointBlank, ninjutsu(2)),
    flurry(special(3, attack_finish), from_frame(0).up_to(6), kPointBlank, ninjutsu(2)),
    last_hit(special(3, attack_finish), early_in_frame(7), kPointBlank, ninjutsu(2), kLaunch,
             sfx::kSpecialHit2),
};

// The first number is the gap, as kAnyGap in the last row shows. While the second falls from 2500
// to 1500 and 1000, the list of moves loses 3 and then 2. The last row leaves the gap open, but
// offers move 4 alone and under the condition without_clones.
constexpr MoveChoice kMoveChoices[] = {
    {416, 2500, "1234"},
    {416, 1500, "124"},
    {416, 1000, "14"},
    {MoveChoice::kAnyGap, 1000, "4", MoveChoice::Only::without_clones},
};

constexpr Sound kVorrenCall{"voice_*_special_move_vorren", SoundRole::special_move_voice};
constexpr Sound kThorilCall{"voice_*_special_move_thoril_vorren", SoundRole::special_move_voice};
// Move 3 is called out in two parts, this one in its cast and kWhirlstarCall at attack_start.
constexpr Sound kGalethCall{"voice_*_special_move_galeth_whirlstar_1", SoundRole::special_move_voice};
constexpr Sound kWhirlstarCall{"voice_*_special_move_galeth_whirlstar_2", SoundRole::special_move_voice};
constexpr Sound kThrowShout{"voice_*_special_move_throw", SoundRole::special_move_voice};

// kThrowShout is not in this list, so voices_cut_by_a_hit does not cover it. A new call that a hit
// should break off has to be added here.
constexpr const Sound* kCalls[] = {&kVorrenCall, &kThorilCall, &kGalethCall, &kWhirlstarCall};

// The cues below name a sound without its numbers, which stand here. The sounds of the move
// objects differ: in move_objects.cpp each cue carries its own numbers.
constexpr SoundBinding kSounds[] = {
    {sfx::kHit2, 16},         {sfx::kHit3, 17},      {sfx::kHit4, 18},      {sfx::kSpecialThrow, 9},
    {voice::kCombo5, 89, 92}, {kVorrenCall, 83, 86}, {kThorilCall, 84, 87}, {kGalethCall, 85, 88},
    {kWhirlstarCall, 90, 93}, {kThrowShout, 81},     {voice::kVictory, 95},
};

// Where the two sides need different cues, the action has two rows, one under kPlayerOnly and one
// under kEnemyOnly. In attack_combo_6 they differ in the cut, and in the cast of move 3 in the
// frames. An edit to one row of a pair leaves the other side as it was. The kWhirlstarCall row
// names no cut, unlike the calls of moves 1 and 2, since kGalethCall from the same move may still
// be sounding.
constexpr SoundCue kSoundCues[] = {
    {attack_combo_1, sfx::kSwing1},
    {attack_combo_1, voice::kCombo1},
    {attack_combo_2, sfx::kHandSeal},
    {attack_combo_3, sfx::kSwing2},
    {attack_combo_3, voice::kCombo3},
    {attack_combo_4, sfx::kSwing3},
    {attack_combo_4, voice::kCombo4},
    {attack_combo_5, sfx::kSwing4},
    {attack_combo_5, voice::kCombo1},
    only_on(kPlayerOnly, SoundCue{attack_combo_6, voice::kCombo5}),
    only_on(kEnemyOnly, SoundCue{attack_combo_6, voice::kCombo5, Cut::same_role}),
    kAirAttackSwing,
    kAirAttackShout,
    {special(1, attack_start), kVorrenCall, Cut::same_role},
    {special(2, attack_start), kThorilCall, Cut::same_role},
    only_on(kPlayerOnly, SoundCue{special(3, Phase::cast), kGalethCall, Cut::same_role}),
    only_on(kEnemyOnly, SoundCue{special(3, Phase::cast), kGalethCall, Cut::same_role, frames(0, 0)}),
    {special(3, attack_start), kWhirlstarCall},
    {special(4, Phase::throwing), sfx::kSpecialThrow, Cut::same_role, at_frame(1)},
    {special(4, Phase::throwing), kThrowShout, Cut::same_role, at_frame(1)},
    kVictoryShout,
};

// The third cue belongs to the throw, so its frame 4 must stay within the play_once(5) of the
// throwing animation.
constexpr LandingCue kLandingCues[] = {
    kJumpLanding,
    kEntranceLanding,
    {special(4, Phase::throwing), at_frame(4), {-48, -16}},
};

}  // namespace

// kSpecialMoves is defined in moves.cpp and its contents are not known to the compiler here, so
// this constant can refer to the array but not copy from it. The combo has six pairs, one for each
// of attack_combo_1 to attack_combo_6, and the special move names stand in the order of
// kSpecialMoves.
constexpr Character kCharacter{
    .name = "tavik",
    .obj_var_palette_sprite = 1,
    .animations = kAnimations,
    .combo = {{{13, 18}, {15, 18}, {22, 27}, {15, 20}, {19, 24}, {31, 36}}},
    .hitboxes = kHitboxes,
    .special_moves = kSpecialMoves,
    .special_move_names = {"Vorren", "Thoril Vorren", "Galeth: Whirlstar", "Charging Bullet"},
    .move_choices = kMoveChoices,
    .first_voice_asset = 70,
    .sounds = kSounds,
    .sound_cues = kSoundCues,
    .voices_cut_by_a_hit = kCalls,
    .landing_cues = kLandingCues,
    .during_finisher = during_finisher,
    .after_hitboxes = after_hitboxes,
    .finisher_waits_for_combo_delay = kEnemyOnly,
};

}  // namespace korvath::tavik
