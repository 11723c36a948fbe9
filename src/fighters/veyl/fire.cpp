/*
 * Provides two fire objects, a flame that is plain data with a shower of sparks, and a fireball
 * with its own class. The fireball flies in step(), tests for contact again in end_step() and
 * strikes there, and on a later step turns into smoke and an Explosion. Its speed and the hitboxes
 * of its team act as its state: zero speed together with a hitbox means that the blow has been
 * dealt and it is time to explode.
 */
#include "fighters/veyl/fire.h"

#include "fighters/core/hitbox.h"
#include "fighters/core/level.h"
#include "fighters/core/particles.h"
#include "fighters/core/sound_names.h"

namespace korvath::veyl {
namespace {

constexpr Glow kBlaze{0.8, 1};

constexpr EffectType kFireSpark{"sfx_fire_sparks", "spr_sfx_fire_sparks", 2};
constexpr EffectType kBlackSmoke{"sfx_explosion_black_smoke_particles",
                                 "spr_sfx_explosion_black_smoke_particles", 4};
constexpr ByFacing<EffectType> kExplosion{{"sfx_explosion", "spr_sfx_explosion_left", 5},
                                          {"sfx_explosion", "spr_sfx_explosion_right", 5}};

// One name for both sides, so it stays in the classes of the side that first exploded.
constexpr Sound kBang{"sfx_explosion", SoundRole::attack_combo_hit};

void make_fire_spark(Team& team, Vec2 position) {
  team.create<Spark>(kFireSpark, position);
}

class Explosion final : public AnimatedEffect {
 public:
  // Loads its sound just before playing it, so the explosion does not rely on the sound table of
  // the fighter.
  Explosion(Team& team, Vec2 at) : AnimatedEffect(team, kExplosion[team.fighter->cha_var_direction], at) {
    style_.blend = Blend::additive;
    team.sounds.load({kBang, 57});
    team.sounds.play(kBang);
  }
};

// It flies and hits by itself, and outlives whatever happens to its fighter.
class Fireball final : public MoveObject {
 public:
  Fireball(Team& team, const MoveObjectType& type, Vec2 at)
      : MoveObject(team, type, at), obj_var_creator_direction_(team.fighter->cha_var_direction) {}

  // The new speed is set after flying, so it takes effect on the next step: on its first step the
  // ball stays where it was made. fly() may already have exploded and vanished the ball, and then
  // nothing more may be done with it.
  void step() override {
    show_phase();
    fly();
    if (destroyed()) return;
    gather_speed();
    for (int i = 0; i < kSparksPerStep && !team_.motion_held(); ++i) {
      make_fire_spark(team_, point_around(team_, position + Vec2{0, -16}, kSpread));
    }
    // Its own hitbox as a rule, but any of its side will do.
    if (obj_attr_x_speed_ == 0 && team_.hitboxes.exists()) explode();
  }

  // A hit takes two steps. In the first, fly() stops at the target, gather_speed() sets the speed
  // again if the team has no hitbox, and the test here finds contact, sets the speed to 0 and
  // strikes. In the next, the hitbox keeps gather_speed() from moving the ball on, and the last
  // line of step() makes it explode.
  void end_step() override {
    MoveObject::end_step();
    if (team_.motion_held() || !meets_target()) return;
    obj_attr_x_speed_ = 0;
    const double reach =
        (obj_var_direction_ == Facing::left ? -18 : 31) * sign_of(obj_var_creator_direction_);
    strike(team_, {.box = Box{0, 0, 48, 32}.at(position + Vec2{reach, -14}),
                   .damage = kDamageFactor * team_.fighter->cha_attr_taijutsu,
                   .knock_back = kLaunch.toward(obj_var_creator_direction_),
                   .hit_sound = &sfx::kSpecialHit2});
  }

  void draw(DrawList& list) const override {
    MoveObject::draw(list);
    if (team_.arena.game_debug) list.rectangle(box().area(), {.color = kMaskColor, .outline = true});
  }

 private:
  static constexpr int kSpeed = 16;
  static constexpr double kWidening = 0.01;
  static constexpr double kDamageFactor = 100;
  static constexpr int kSparksPerStep = 6;
  static constexpr int kSmokeParticles = 64;
  static constexpr Vec2 kSpread{32, 32};
  static constexpr Color kMaskColor{180, 0, 255};

  // Only the width grows, as top and bottom are left unscaled. The right edge is the last pixel
  // inside, hence the 1 added before scaling and taken off after: at scale 1.5 a mask from -10 to
  // 9 becomes -15 to 14, 30 pixels wide instead of 20.
  Box box() const {
    Box mask = sprite_->mask;
    mask.left = static_cast<int>(std::lround(mask.left * x_scale_));
    mask.right = static_cast<int>(std::lround((mask.right + 1) * x_scale_)) - 1;
    return mask.at(position);
  }

  // Looks one pixel ahead in the direction of flight, so contact is found before the boxes
  // overlap.
  Box box_ahead() const { return box().moved(sign_of(obj_attr_x_speed_), 0); }
  bool meets_target() const { return overlap(box_ahead(), team_.opponent().fighter->box()); }

  void fly() {
    // Moves a pixel at a time, so that at speed 16 the ball cannot jump past a thin target or
    // wall. The count is taken before the loop, and burst() does not end it: with the speed at 0
    // the turns that are left add nothing to the position.
    for (int pixels = std::abs(obj_attr_x_speed_); pixels > 0; --pixels) {
      if (meets_target()) {
        burst();
        if (team_.hitboxes.exists()) return explode();
      } else {
        position.x += sign_of(obj_attr_x_speed_);
      }
      if (level::meets_wall(box_ahead())) return explode();
    }
  }

  // Runs on each step and not just once, because a hold sets the speed to 0 and the ball must get
  // it back afterwards. While a hitbox exists the speed is left as it is, but the ball still
  // widens.
  void gather_speed() {
    if (team_.motion_held()) {
      obj_attr_x_speed_ = 0;
      return;
    }
    x_scale_ += kWidening;
    if (!team_.hitboxes.exists()) obj_attr_x_speed_ = kSpeed * sign_of(obj_var_direction_);
  }

  // Afterwards there is always enough smoke for an explosion.
  void burst() {
    obj_attr_x_speed_ = 0;
    // explode() bursts again after a hit that has already made smoke, and this test keeps the
    // amount in check. With 64 particles left none are added, with 63 there are 64 more. They are
    // put in counted_effects so that the next count can find them.
    if (count_effects(team_, kBlackSmoke) >= kSmokeParticles) return;
    for (int i = 0; i < kSmokeParticles; ++i) {
      team_.counted_effects.add(
          team_.create<SmokeParticle>(kBlackSmoke, point_around(team_, position, kSpread)));
    }
  }

  void explode() {
    burst();
    team_.create<Explosion>(position);
    vanish();
  }

  Facing obj_var_creator_direction_;  // a second cast may turn it, but not its hit
  int obj_attr_x_speed_ = 0;
};

constexpr MoveObjectPhase kEmbrelPhases[] = {{Phase::attack, play_once(7)}};
constexpr MoveObjectCue kEmbrelCues[] = {{Phase::attack, kFlameRoar, Cut::same_role}};

constexpr MoveObjectPhase kBlazorbPhases[] = {{Phase::attack, looping(6, 3)}};
constexpr MoveObjectCue kBlazorbCues[] = {
    {Phase::attack, kFlameRoar, Cut::same_role, Repeat::looped, kAnyFrame}};

}  // namespace

constexpr MoveObjectType kEmbrel{
    .name = "embrel",
    .phases = kEmbrelPhases,
    .cues = kEmbrelCues,
    .glow = kBlaze,
    .shower = {make_fire_spark, 3, Phase::attack, from_frame(3).below(6.4), {0, -16}, {32, 32}},
};

constexpr MoveObjectType kBlazorb{
    .name = "embrel_blazorb_no_jutsu",
    .phases = kBlazorbPhases,
    .cues = kBlazorbCues,
    .glow = kBlaze,
    .make = make_as<Fireball>,
};

}  // namespace korvath::veyl
