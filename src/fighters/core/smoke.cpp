/*
 * Makes a puff of smoke that scatters particles around itself when its alarm goes off, and fades
 * in the steps in which it is not held. Each step chooses between the ground and the air sprite
 * anew.
 */
#include "fighters/core/smoke.h"

#include "fighters/core/level.h"
#include "fighters/core/particles.h"

namespace korvath {
namespace {

constexpr EffectType kOnTheGround{"sfx_smoke", "spr_sfx_smoke_ground", 4};
constexpr EffectType kInTheAir{"sfx_smoke", "spr_sfx_smoke_air", 2};
constexpr EffectType kParticle{"sfx_smoke_particles", "spr_sfx_smoke_particles", 4};

constexpr int kParticleDelay = 2;
constexpr int kParticles = 20;
constexpr double kFade = 0.01;

class SmokePuff final : public AnimatedEffect {
 public:
  SmokePuff(Team& team, Vec2 at) : AnimatedEffect(team, kInTheAir, at) { set_alarm(kParticleDelay); }

  void on_alarm() override {
    for (int i = 0; i < kParticles; ++i) {
      // The factor 1.0 makes doubles of the whole numbers, since braces refuse to narrow an int.
      const Vec2 offset{1.0 * random().integer(-24, 24), 1.0 * random().integer(-90, -30)};
      team_.create<SmokeParticle>(kParticle, position + offset);
    }
  }

 private:
  void act() override {
    // The floor is tested with the mask of the sprite shown so far, before play() may change it.
    play(level::stands_on_floor(sprite_->mask.at(position)) ? kOnTheGround : kInTheAir);
    if (!held()) fade(kFade);
  }
};

}  // namespace

void puff_smoke(Team& team, Vec2 position) {
  team.create<SmokePuff>(position);
}

}  // namespace korvath
