/*
 * Holds what effects share: their sprite, their fading and the playing of their frames. For an
 * animated effect, step chooses the animation and its speed, and end_step advances it and copies
 * the position into the frame that is drawn.
 */
#include "fighters/core/effect.h"

#include <fmt/core.h>

namespace korvath {

// The type is kept by reference and compared by address, so it must outlive the effect and must
// not be a copy.
Effect::Effect(Team& team, const EffectType& type, Vec2 at)
    : Instance(at, type.depth),
      team_(team),
      sprite_(&team.arena.art(type.sprite, type.last_frame)),
      type_(type) {}

std::string Effect::object_name() const {
  return fmt::format("obj_{}_pa_{}", to_string(team_.side), type_.name);
}

// Only reports that the effect has vanished; destroying it is left to the caller.
bool Effect::fade(double amount) {
  style_.alpha -= amount;
  return at_most(style_.alpha, 0);
}

AnimatedEffect::AnimatedEffect(Team& team, const EffectType& type, Vec2 at, Repeat repeat)
    : Effect(team, type, at), playing_(&type), loops_(repeat == Repeat::looped) {}

// Can be called in every step, as the sprite is looked up only on a change. The effect still
// counts as its first type in is and object_name.
void AnimatedEffect::play(const EffectType& type) {
  if (playing_ != &type) sprite_ = &team_.arena.art(type.sprite, type.last_frame);
  playing_ = &type;
}

void AnimatedEffect::step() {
  // Comes first so that a change of type made in act is played in the same step.
  act();
  const int last = playing_->last_frame;
  animation_.play(playing_, loops_ ? looping(last) : play_once(last));
  animation_.frame_speed = held() ? 0 : kFrameSpeed;
  // Tests the frame stored by the previous end_step. A held effect stays, even on its last frame.
  if (!loops_ && !held() && shows(at_frame(last))) destroy();
}

void AnimatedEffect::end_step() {
  animation_.scr_animation_check();
  frame_ = animation_.position();
}

Effect* find_effect(const Team& team, const EffectType& type) {
  return team.counted_effects.first([&](const Effect& effect) { return effect.is(type); });
}

int count_effects(const Team& team, const EffectType& type) {
  return team.counted_effects.count([&](const Effect& effect) { return effect.is(type); });
}

Vec2 point_around(Team& team, Vec2 centre, Vec2 radii) {
  Random& random = team.arena.random.effects;
  const double direction = random.real(0, 360);
  // The distance is drawn evenly, so half the points fall within half the radius, which is only a
  // quarter of the area.
  const Vec2 offset = polar(random.real(0, 1), direction);
  return centre + Vec2{offset.x * radii.x, offset.y * radii.y};
}

}  // namespace korvath
