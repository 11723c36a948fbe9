/*
 * Describes one character as constant tables, which kCharacter gathers for the shared fighter
 * code. Animations, hitboxes, sounds and landing cues are keyed by action and, where it matters,
 * by frame. The lengths of the special move phases and the hooks live in moves.cpp, so the two
 * have to agree: a phase added or dropped there needs its rows changed here too.
 */
#include "fighters/ilvra/ilvra.h"

#include "fighters/core/common_rows.h"
#include "fighters/ilvra/moves.h"

namespace korvath::ilvra {
namespace {

using enum Action;
using Phase::attack_finish, Phase::attack_loop, Phase::attack_start;

// The special move rows follow the phases of the moves. Move 2 has no run because it smashes in
// place, and move 4 has only its cast. The loop phase of move 3 plays once, as it shows a single
// lift, while moves 1 and 2 loop theirs.
constexpr AnimationRow kAnimations[] = {
    {blinkor_no_jutsu, looping(1)},
    {idle, looping(5)},
    {run, looping(5)},
    {jump, looping(2)},
    {jump_idle, looping(3)},
    {block, looping(3)},
    {chakra_charge, looping(6, 3)},
    {jutsu_stance, looping(6, 3)},
    {back_dash, play_once(4)},
    {forward_dash, play_once(4)},
    {take_damage, looping(3)},
    {take_backstab_damage, looping(4)},
    {take_air_damage, looping(4)},
    {knock_back, looping(3)},
    {fall_down, looping(3)},
    {knock_down, looping(5, 4)},
    {stand_up, play_once(5)},
    {attack_combo_1, play_once(3)},
    {attack_combo_2, play_once(3)},
    {attack_combo_3, play_once(6)},
    {attack_combo_4, play_once(5)},
    {attack_combo_5, play_once(6)},
    {attack_combo_6, play_once(10)},
    {air_attack_combo_1, play_once(3)},
    {special(1, Phase::cast), play_once(10)},
    {special(1, Phase::run), looping(5)},
    {special(1, attack_start), play_once(5)},
    {special(1, attack_loop), looping(1)},
    {special(1, attack_finish), play_once(3)},
    {special(2, Phase::cast), play_once(10)},
    {special(2, attack_start), play_once(5)},
    {special(2, attack_loop), looping(1)},
    {special(2, attack_finish), play_once(3)},
    {special(3, Phase::cast), play_once(10)},
    {special(3, Phase::run), looping(5)},
    {special(3, attack_start), play_once(6)},
    {special(3, attack_loop), play_once(5)},
    {special(3, attack_finish), play_once(5)},
    {special(4, Phase::cast), play_once(8)},
    {victory, looping(7, 3)},
};

constexpr Reach kUppercut = mirrored({12, -72}, {32, 64});
constexpr Reach kHammer = mirrored({12, -56}, {40, 56});
// The second corner is not the mirror image of the first. As 12 + 40 = 52, that would be {-52,
// -56}; this one lies 1 further out and 5 lower.
constexpr Reach kHammerUneven{{{12, -56}, {-53, -51}}, {40, 56}};

constexpr HitboxRow slam(Reach reach) {
  return last_hit(special(3, attack_finish), early_in_frame(4), reach, ninjutsu(100), {2, 16},
                  sfx::kSpecialHit2);
}

// Damage is a row's factor times the fighter's skill. Moves 1 and 2 have equal rows: factor 8 from
// the start to frame 0 of the finish, then a last hit with a shove on frame 1. Move 3 saves its
// weight for the slam, whose factor of 100 equals 12.5 of the small blows. Its two slam rows are
// split by side, so that just one of them can be due for a fighter.
constexpr HitboxRow kHitboxes[] = {
    combo_blow(1, 2, mirrored({12, -52}, {30, 16}), sfx::kHit1, kEnemyOnly),
    combo_blow(2, 2, mirrored({12, -46}, {38, 16}), sfx::kHit2, kEnemyOnly),
    combo_blow(3, 2, mirrored({12, -54}, {32, 16}), sfx::kHit3),
    combo_blow(4, 2, kUppercut, sfx::kHit4),
    combo_blow(5, 2, mirrored({12, -60}, {38, 48}), sfx::kHit5),
    kFinisherFlurry,
    finisher_last_hit(kPointBlankUneven),
    air_blow(1, kHammer, sfx::kHit5),

    flurry(special(1, attack_start), frames(1, 5), kAllAround, ninjutsu(8)),
    flurry(special(1, attack_loop), kAnyFrame, kAllAround, ninjutsu(8)),
    pulses(special(1, attack_finish), early_in_frame(0), kAllAround, ninjutsu(8)),
    last_hit(special(1, attack_finish), early_in_frame(1), kAllAround, ninjutsu(8), kShove),

    flurry(special(2, attack_start), frames(1, 5), kAllAround, ninjutsu(8)),
    flurry(special(2, attack_loop), kAnyFrame, kAllAround, ninjutsu(8)),
    pulses(special(2, attack_finish), early_in_frame(0), kAllAround, ninjutsu(8)),
    last_hit(special(2, attack_finish), early_in_frame(1), kAllAround, ninjutsu(8), kShove),

    flurry(special(3, attack_start), frames(1, 5), kPointBlank, ninjutsu(8)),
    flurry(special(3, attack_loop), frames(1, 3), kUppercut, ninjutsu(8)),
    only_on(kPlayerOnly, slam(kHammerUneven)),
    only_on(kEnemyOnly, slam(kHammer)),
};

// The rows that offer move 4 are limited to when_hurt, since the heal adds nothing at full health.
// It is also the one move offered at any gap.
constexpr MoveChoice kMoveChoices[] = {
    {52, 1500, "2"},   {416, 2500, "134", MoveChoice::Only::when_hurt},
    {416, 2500, "13"}, {416, 1000, "14", MoveChoice::Only::when_hurt},
    {416, 1000, "1"},  {MoveChoice::kAnyGap, 1000, "4", MoveChoice::Only::when_hurt},
};

constexpr Sound kRisingStrike{"sfx_*_special_move_vollen_brakka_1", SoundRole::special_move_sfx};
constexpr Sound kLift{"sfx_*_special_move_vollen_brakka_2", SoundRole::special_move_sfx};
// The three shouts share a role, so Cut::same_role in the cues lets one stop another: kSlamCall
// silences a kVollenCall that is still sounding from the cast.
constexpr Sound kBrakkaCall{"voice_*_special_move_brakka", SoundRole::special_move_voice};
constexpr Sound kVollenCall{"voice_*_special_move_vollen_brakka_1", SoundRole::special_move_voice};
constexpr Sound kSlamCall{"voice_*_special_move_vollen_brakka_2", SoundRole::special_move_voice};

// These point to constants with static storage, so the list stays valid for the whole run.
constexpr const Sound* kCalls[] = {&kBrakkaCall, &kVollenCall, &kSlamCall};

constexpr SoundBinding kSounds[] = {
    {sfx::kHit2, 16},        {sfx::kHit3, 17},      {sfx::kHit4, 18},           {kRisingStrike, 49, 51},
    {kLift, 50, 52},         {voice::kCombo5, 136}, {voice::kCombo6, 143, 146}, {kBrakkaCall, 137, 138},
    {kVollenCall, 139, 141}, {kSlamCall, 140, 142}, {voice::kVictory, 147},
};

constexpr SoundCue kSoundCues[] = {
    {attack_combo_1, sfx::kSwing1},
    {attack_combo_1, voice::kCombo1},
    {attack_combo_2, sfx::kSwing2},
    {attack_combo_2, voice::kCombo2},
    {attack_combo_3, sfx::kSwing3},
    {attack_combo_3, voice::kCombo4},
    {attack_combo_4, sfx::kSwing4},
    {attack_combo_4, voice::kCombo1},
    {attack_combo_5, sfx::kSwing1},
    {attack_combo_5, voice::kCombo2},
    {attack_combo_6, sfx::kSwing2},
    {attack_combo_6, voice::kCombo6},
    kAirAttackSwing,
    kAirAttackShout,
    {special(1, attack_start), kBrakkaCall, Cut::same_role},
    {special(2, attack_start), kBrakkaCall, Cut::same_role},
    {special(3, Phase::cast), kVollenCall, Cut::same_role},
    {special(3, attack_finish), kSlamCall, Cut::same_role},
    {special(3, attack_start), kRisingStrike},
    {special(3, attack_loop), kLift},
    kVictoryShout,
};

// The last row covers frame 5 of the slam, the same frame in which after_hitboxes can shake the
// earth.
constexpr LandingCue kLandingCues[] = {
    kJumpLanding,
    kEntranceLanding,
    {.action = attack_combo_3, .window = at_frame(4), .heard = false},
    {.action = special(3, attack_finish), .window = at_frame(5), .heard = false},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; without that include
// it would be local to this source file and the roster could not link to it. The move table and
// the hooks are defined in moves.cpp, so this initializer can refer to them but not read the
// table's contents. The first two names are equal because moves 1 and 2 are the same smash with
// and without a run.
constexpr Character kCharacter{
    .name = "ilvra",
    .obj_var_palette_sprite = 3,
    .animations = kAnimations,
    .combo = {{{13, 18}, {13, 18}, {19, 24}, {16, 21, 3}, {19, 24}, {31, 36}}},
    .hitboxes = kHitboxes,
    .special_moves = kSpecialMoves,
    .special_move_names = {"Brakka", "Brakka", "Vollen: Brakka", "Halvet Jutsu"},
    .move_choices = kMoveChoices,
    .first_voice_asset = 123,
    .sounds = kSounds,
    .sound_cues = kSoundCues,
    .voices_cut_by_a_hit = kCalls,
    .landing_cues = kLandingCues,
    .during_finisher = during_finisher,
    .after_hitboxes = after_hitboxes,
    .strikes_before_animating = kPlayerOnly,
    .second_jump_voice_plays_out = kEnemyOnly,
};

}  // namespace korvath::ilvra
