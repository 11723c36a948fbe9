/*
 * Moves and ends the small particles of effects. A shared flight step adds a gain, picked once at
 * creation, to the speed along a random heading, and each kind then decides when it is destroyed:
 * a spark when its alpha has run out, a smoke particle when its countdown has.
 */
#include "fighters/core/particles.h"

#include "core/numbers.h"

namespace korvath {
namespace {

constexpr Flight kDrifting{{0.02, 0.03, 0.04, 0.05}, 45, 135, 0.01};
constexpr double kSmokeSpin = -0.02;

}  // namespace

Spark::Spark(Team& team, const EffectType& type, Vec2 at, const Flight& flight)
    : Effect(team, type, at), obj_attr_speed_(random().pick(flight.accelerations)), fade_(flight.fade) {
  show_any_frame();
  const int direction = random().integer(flight.least_direction, flight.greatest_direction);
  motion.heading = polar(1, direction);
  if (flight.points_ahead) style_.angle = direction;
}

bool Spark::fly() {
  if (team_.motion_held()) {
    motion.speed = 0;
    return false;
  }
  motion.speed += obj_attr_speed_;
  fade(fade_);
  return true;
}

void Spark::step() {
  if (fly() && at_most(style_.alpha, 0)) destroy();
}

SmokeParticle::SmokeParticle(Team& team, const EffectType& type, Vec2 at)
    : Spark(team, type, at, kDrifting), obj_attr_life_time_(random().integer(25, 35)) {
  style_.angle = random().real(0, 360);
  style_.alpha = random().real(0.3, 1);
}

void SmokeParticle::step() {
  // A held particle neither turns nor ages, so a hold lengthens its life by as many steps.
  if (!fly()) return;
  style_.angle += kSmokeSpin;
  if (count_down(obj_attr_life_time_)) destroy();
}

}  // namespace korvath
