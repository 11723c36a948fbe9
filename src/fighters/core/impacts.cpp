/*
 * Makes the visible marks of a hit: a burst of sparks for a wound, and a flash for a guarded blow.
 * The sparks are independent of one another, while the flash watches its team's fighter and ends
 * with the guard.
 */
#include "fighters/core/impacts.h"

#include "fighters/core/particles.h"

namespace korvath {
namespace {

constexpr EffectType kHitSpark{"sfx_hit_effect", "spr_sfx_hit_effect", 6};
constexpr EffectType kBlockFlash{"sfx_block_effect", "spr_sfx_block_effect", 5};

constexpr int kSparksPerHit = 32;
constexpr Flight kBursting{{0.5, 0.7, 0.9, 1.1}, 0, 360, 0.1, true};

class BlockFlash final : public AnimatedEffect {
 public:
  BlockFlash(Team& team, Vec2 at) : AnimatedEffect(team, kBlockFlash, at) {
    style_.scale.x = team.fighter->cha_var_direction_finding();
  }

 private:
  void act() override {
    const States owner = team_.fighter->cha_state;
    // Reeling ends the flash even if the block state is still set.
    if (!owner.has(State::block) || owner.any(kReeling)) destroy();
  }
};

}  // namespace

void scatter_hit_sparks(Team& team, Vec2 position) {
  for (int i = 0; i < kSparksPerHit; ++i) team.create<Spark>(kHitSpark, position, kBursting);
}

void flash_block(Fighter& blocker) {
  Team& team = blocker.team;
  // While one flash is showing, further blocked blows add no other.
  if (!find_effect(team, kBlockFlash))
    team.counted_effects.add(team.create<BlockFlash>(blocker.ahead({6, -72})));
}

}  // namespace korvath
