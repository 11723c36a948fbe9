/*
 * Breaks the ground open at a point and throws stones out of it. shake_earth makes one animated
 * effect if the side has none running; while that shows frame 1 it creates debris, and each stone
 * then bounces, comes to rest and fades by itself. A hold on the side's motion stops both the
 * throwing and the stones.
 */
#include "fighters/ilvra/earth_shake.h"

#include "core/drawing.h"
#include "fighters/core/effect.h"
#include "fighters/core/level.h"

namespace korvath::ilvra {
namespace {

constexpr EffectType kEarthShake{"sfx_earth_shake", "spr_sfx_earth_shake", 5};
constexpr EffectType kDebris{"sfx_earth_shake_particles", "spr_sfx_earth_shake_particles", 14};

constexpr Sound kCrack{"sfx_*_earth_shake_1"};
constexpr Sound kRumble{"sfx_*_earth_shake_2"};

constexpr int kDebrisPerStep = 6;

// The palette has a row for each stage.
PaletteSwap ground_colors(const Arena& arena) {
  return scr_palette_swap_set(arena.catalogue.sprite("spr_stage_palette"),
                              static_cast<int>(arena.setup.obj_var_stage));
}

// A stone that hops away, settles, falls to the floor and fades.
class Debris final : public Effect {
 public:
  Debris(Team& team, Vec2 at) : Effect(team, kDebris, at) {
    show_any_frame();
    style_.angle = random().integer(0, 360);
    style_.swap = ground_colors(team.arena);
    motion = {.speed = kSpeed, .heading = polar(1, random().integer(0, 360)), .friction = kFriction};
  }

  void step() override {
    level::drop(position, sprite_->mask, obj_attr_y_speed_, hopping() || team_.motion_held());
    if (team_.motion_held()) {
      // hop() sets the speed again while the stone is in the air; one that already lies on the
      // ground stays put.
      motion.speed = 0;
      return;
    }
    hop();
    if (!hopping() && fade(kFade)) destroy();
  }

  void draw(DrawList& list) const override { list.sprite(*sprite_, frame_, position - Vec2{0, z_}, style_); }

 private:
  static constexpr double kSpeed = 4;
  static constexpr double kFriction = 0.15;
  static constexpr double kZGravity = -0.5;
  static constexpr double kFade = 0.005;

  // Judged by speed alone, so the speed must not be exactly zero at the top of a bounce. After the
  // first landing it goes 1.4, 0.9, 0.4, -0.1 and skips zero.
  bool hopping() const { return !equals(obj_attr_z_speed_, 0); }

  // From height 8 and no speed, the stone reaches -2.5 at a speed of -3.5 in the seventh step. The
  // landing turns the height into 2.5 and the speed into 3.5 * 0.6 - 0.7 = 1.4. The next landing,
  // at a speed of -2.6, gives 0.86, which is below 1, so both become zero and the fade can begin.
  void hop() {
    if (is_above(z_, 0)) {
      motion.speed = kSpeed;
      z_ += obj_attr_z_speed_;
      obj_attr_z_speed_ += kZGravity;
    }
    if (at_least(z_, 0)) return;
    z_ = -z_;
    obj_attr_z_speed_ = std::abs(obj_attr_z_speed_) * 0.6 - 0.7;
    if (is_below(obj_attr_z_speed_, 1)) z_ = obj_attr_z_speed_ = 0;
  }

  double z_ = 8;  // its height over the point where it would lie
  double obj_attr_z_speed_ = 0;
  int obj_attr_y_speed_ = 0;
};

class EarthShake final : public AnimatedEffect {
 public:
  EarthShake(Team& team, Vec2 at) : AnimatedEffect(team, kEarthShake, at) {
    style_.swap = ground_colors(team.arena);
    team.sounds.load({kCrack, 62, 64});
    team.sounds.load({kRumble, 63, 65});
  }

  void end_step() override {
    AnimatedEffect::end_step();
    if (shows(at_frame(0))) team_.sounds.start(kCrack);
    if (shows(at_frame(3))) team_.sounds.start(kRumble);
  }

 private:
  void act() override {
    if (team_.motion_held() || !shows(frames(1, 1))) return;
    for (int i = 0; i < kDebrisPerStep; ++i) team_.create<Debris>(position + Vec2{0, -24});
  }
};

}  // namespace

void shake_earth(Team& team, Vec2 position) {
  if (!find_effect(team, kEarthShake)) team.counted_effects.add(team.create<EarthShake>(position));
}

}  // namespace korvath::ilvra
