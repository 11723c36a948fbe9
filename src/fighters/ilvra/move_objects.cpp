/*
 * Defines the objects that accompany her moves, as constant data keyed by the phase of the move:
 * which animation plays, what is heard and, for the heal, when and where particles appear. The
 * phases have to match those that the move tables go through.
 */
#include "fighters/ilvra/move_objects.h"

#include "fighters/core/particles.h"

namespace korvath::ilvra {
namespace {

using enum Phase;

constexpr MoveObjectPhase kFinisherPhases[] = {{attack, play_once(10)}};

// Serves moves 1 and 2 alike; the smash in place has no run phase to show.
constexpr MoveObjectPhase kBrakkaPhases[] = {
    {cast, play_once(10)},         {run, looping(5)}, {attack_start, play_once(5)}, {attack_loop, looping(1)},
    {attack_finish, play_once(1)},
};

constexpr MoveObjectPhase kVollenPhases[] = {
    {cast, play_once(10)},         {run, looping(5)},
    {attack_start, play_once(6)},  {attack_loop, play_once(5)},
    {attack_finish, play_once(5)},
};

constexpr Sound kHealing{"sfx_*_halvet_jutsu", SoundRole::special_move_sfx};
constexpr MoveObjectPhase kHalvetPhases[] = {{cast, play_once(8)}};
constexpr MoveObjectCue kHalvetCues[] = {{cast, {kHealing, 53, 54}}};

constexpr EffectType kHealingParticle{"sfx_healing_effect", "spr_sfx_healing_effect", 6};

// Fixes the particle type, so the shower has to supply only a team and a position.
void make_healing_particle(Team& team, Vec2 position) {
  team.create<Spark>(kHealingParticle, position);
}

}  // namespace

constexpr MoveObjectType kBrakkaFinisher{
    .name = "brakka_finisher", .phases = kFinisherPhases, .silences_special_moves_at_end = false};

constexpr MoveObjectType kBrakka{
    .name = "brakka", .phases = kBrakkaPhases, .silences_special_moves_at_end = false};

constexpr MoveObjectType kVollenBrakka{
    .name = "vollen_brakka", .phases = kVollenPhases, .silences_special_moves_at_end = false};

// The shower and heal() both stop at frame 6.4, but the shower begins at frame 3 and the healing
// at frame 4, so the particles come first.
constexpr MoveObjectType kHalvetJutsu{
    .name = "halvet_jutsu",
    .phases = kHalvetPhases,
    .cues = kHalvetCues,
    .shower = {make_healing_particle, 3, cast, from_frame(3).below(6.4), {0, -32}, {32, 32}},
    .silences_special_moves_at_end = false,
};

}  // namespace korvath::ilvra
