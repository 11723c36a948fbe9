/*
 * Carries one blow from the striking side to the opposing fighter. The hitbox keeps its own copy
 * of the blow, and its alarm makes the only test for contact. If it connects, the victim's
 * reaction is chosen first, then its stun or knock back, and last the guard decides between lost
 * stamina and lost health. The step only counts down the hitbox's life.
 */
#include "fighters/core/hitbox.h"

#include <fmt/core.h>

#include "core/numbers.h"
#include "fighters/core/fighter.h"
#include "fighters/core/impacts.h"
#include "fighters/core/sound_names.h"

namespace korvath {
namespace {

constexpr int kLife = 2;
constexpr int kHitStun = 35;
constexpr int kComboTime = 60;
constexpr int kHealthDropTime = 60;
constexpr double kStaminaPerBlock = 120;
constexpr SoundBinding kBlockSound{sfx::kBlock, 66, 67};
constexpr Color kKnockBackColor{255, 0, 255};

class Hitbox final : public Instance {
 public:
  Hitbox(Team& team, const Blow& blow, Striker striker)
      : Instance(blow.box.area().corner(), depths::kHitbox),
        team_(team),
        victim_(*team.opponent().fighter),
        blow_(blow),
        by_clone_(striker == Striker::clone) {
    team.sounds.load(kBlockSound);
    set_alarm(1);
  }

  std::string object_name() const override {
    return fmt::format("obj_{}_pa_{}collision_hitbox", to_string(team_.side), by_clone_ ? "ai_" : "");
  }

  void on_alarm() override {
    if (!connects()) return;
    choose_reaction();
    stun_or_knock_back();
    // The guard's state can still be read here because choose_reaction() changes actions, not
    // states.
    victim_.cha_state.has(State::block) ? glance_off() : wound();
  }

  void step() override {
    if (!team_.motion_held() && count_down(obj_attr_collision_hitbox_time_)) destroy();
  }

  void draw(DrawList& list) const override {
    if (!team_.arena.game_debug) return;
    const DebugColors& colors = team_.rules.debug_colors;
    const Color plain_hit = by_clone_ ? colors.clone : colors.fighter;
    list.rectangle(blow_.box.area(), {.color = blow_.knock_back ? kKnockBackColor : plain_hit, .alpha = 0.5});
  }

 private:
  bool connects() const {
    // The last condition looks at the team's fighter even when a clone struck, so a fighter whose
    // damage is cancelled disarms its clones too.
    return !victim_.frozen() && overlap(blow_.box, victim_.box()) && !victim_.down() &&
           !victim_.team.state.special_move && !team_.fighter->cha_var_cancel_damage;
  }

  const Body& attacker() const {
    // If no clone is left by the time of the test, the fighter stands in as the attacker.
    const Body* clone = by_clone_ ? team_.clones.first() : nullptr;
    return clone ? *clone : *team_.fighter;
  }

  void choose_reaction() {
    // Positive means that the attacker is on the side the victim faces. With the attacker at 300
    // and the victim at 200, a facing of 1 gives 100, a hit from the front, and -1 gives -100, a
    // hit in the back.
    const double ahead = (attacker().position.x - victim_.position.x) * victim_.cha_var_direction_finding();
    const bool open =
        victim_.grounded() && victim_.cha_attr_y_speed == 0 && !victim_.cha_state.has(State::block);
    // A victim at exactly the same x keeps its action, and so does one that guards on the ground.
    if (equals(ahead, 0) || (!open && !victim_.airborne())) return;
    const Action from_the_front = open ? Action::take_damage : Action::take_air_damage;
    victim_.cha_act.choose(ahead > 0 ? from_the_front : Action::take_backstab_damage, kHits);
  }

  // A guard stops neither.
  void stun_or_knock_back() {
    if (!blow_.knock_back) victim_.cha_attr_take_damage_time = kHitStun;
    // A plain hit must not take back the fall of a defeated fighter, or the match would never end.
    if (blow_.knock_back || !victim_.cha_state.has(State::defeat)) victim_.set_knock_back(blow_.knock_back);
  }

  void wound() {
    if (team_.sounds.enabled()) team_.sounds.stop(SoundRole::attack_combo_hit);
    if (blow_.hit_sound) team_.sounds.play(*blow_.hit_sound);

    Meter& health = victim_.team.state.health;
    health.value -= blow_.damage;
    // The drop time is started only while some health is left.
    if (is_above(health.value, 0)) health.drop_time = kHealthDropTime;
    ++team_.state.combo_counter;
    team_.state.combo_counter_time = by_clone_ ? team_.rules.clone_hit_combo_time : kComboTime;

    // The sparks shift by 2 to the side that the player's fighter faces, whichever side was
    // struck.
    const int players_facing = team_.arena.teams.player.fighter->cha_var_direction_finding();
    scatter_hit_sparks(victim_.team, victim_.position + Vec2{2.0 * players_facing, -42});
  }

  void glance_off() {
    // A guarded blow takes no health and does not add to the combo counter.
    team_.sounds.start(sfx::kBlock);
    victim_.team.state.stamina.change_by(-kStaminaPerBlock);
    flash_block(victim_);
  }

  Team& team_;
  Fighter& victim_;
  Blow blow_;
  bool by_clone_;
  int obj_attr_collision_hitbox_time_ = kLife;
};

}  // namespace

void strike(Team& team, const Blow& blow, Striker striker) {
  (striker == Striker::clone ? team.clone_hitboxes : team.hitboxes).add(team.create<Hitbox>(blow, striker));
}

}  // namespace korvath
