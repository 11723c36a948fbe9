/*
 * Turns the current animation frame into strikes. make_hitboxes tests the rows of the character's
 * table and strikes with a finished blow for each one that is due. The forward dash is handled
 * apart, by its distance to the opponent instead of by frame, and a flag on the fighter keeps it
 * from striking again.
 */
#include "fighters/core/strikes.h"

#include "fighters/core/hitbox.h"
#include "fighters/core/sound_names.h"

namespace korvath {
namespace {

constexpr double kDashHeight = 52;
constexpr HitboxRow kDash{.action = Action::forward_dash,
                          .reach = mirrored({5, -55}, {30, 30}),
                          .damage = taijutsu(20),
                          .hit_sound = &sfx::kHit5};

// Unless a row emits in every step, it is held back while the side still has a hitbox.
bool is_due(const Fighter& fighter, const HitboxRow& row) {
  return fighter.shows(row.action, row.window) && row.sides[fighter.team.side] &&
         (row.emit == Emit::every_step || !fighter.team.hitboxes.exists());
}

bool dash_has_arrived(const Fighter& fighter) {
  return fighter.shows(kDash.action) && at_most(fighter.cha_var_distance_to_enemy_x, 0) &&
         at_most(fighter.cha_var_distance_to_enemy_y, kDashHeight);
}

Blow blow_of(const Fighter& fighter, const HitboxRow& row) {
  const Fighter& target = fighter.cha_var_enemy();
  // Only x can come from the target. The height stays the fighter's own, so a blow aimed at the
  // target can still pass over or under it.
  const Vec2 anchor{(row.aim == Aim::at_target ? target : fighter).position.x, fighter.position.y};
  Blow blow{.box = row.reach.from(anchor, fighter.cha_var_direction),
            .damage = row.damage.factor * fighter.*row.damage.skill};
  if (row.knock_back) blow.knock_back = row.knock_back->toward(fighter.cha_var_direction);
  if (fighter.cha_act.has(row.action) || row.heard_after_action[fighter.team.side])
    blow.hit_sound = row.hit_sound;

  // A grounded target takes the damage without being thrown.
  if (row.aim == Aim::air_attack && !target.airborne()) {
    blow.knock_back.reset();
    if (!target.grounded()) blow.damage = 0;  // it is just taking off
  }
  return blow;
}

}  // namespace

void make_hitboxes(Fighter& fighter) {
  for (const HitboxRow& row : fighter.character.hitboxes) {
    if (is_due(fighter, row)) strike(fighter.team, blow_of(fighter, row));
  }
  if (!fighter.cha_attr_forward_dash_hitbox && dash_has_arrived(fighter)) {
    fighter.cha_attr_forward_dash_hitbox = true;
    strike(fighter.team, blow_of(fighter, kDash));
  }
}

}  // namespace korvath
