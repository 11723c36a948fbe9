#pragma once

#include <array>

#include "fighters/core/effect.h"

namespace korvath {

// How a particle flies. It keeps one random frame, and gathers speed along its direction.
struct Flight {
  std::array<double, 4> accelerations;  // one of these
  int least_direction;
  int greatest_direction;
  double fade;
  bool points_ahead = false;
};

inline constexpr Flight kRising{{0.5, 0.8, 0.1, 0.15}, 75, 105, 0.05};

// A particle that is gone when it has faded.
class Spark : public Effect {
 public:
  Spark(Team& team, const EffectType& type, Vec2 at, const Flight& flight = kRising);

  void step() override;

 protected:
  // Tells whether it flew. One that was held starts again from rest.
  bool fly();

 private:
  double obj_attr_speed_;
  double fade_;
};

// A particle that drifts upward, turning slowly, for a number of steps.
class SmokeParticle final : public Spark {
 public:
  SmokeParticle(Team& team, const EffectType& type, Vec2 at);

  void step() override;

 private:
  int obj_attr_life_time_;
};

}  // namespace korvath
