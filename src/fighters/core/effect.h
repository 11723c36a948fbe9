#pragma once

#include <string_view>

#include "core/animation.h"
#include "fighters/core/arena.h"
#include "fighters/core/depths.h"
#include "fighters/core/frame_window.h"

// Effects are for the eye: they deal no damage, and hold still while their side is frozen.

namespace korvath {

struct EffectType {
  std::string_view name;  // what follows "obj_<side>_pa_"
  std::string_view sprite;
  int last_frame;
  int depth = depths::kEffect;
};

class Effect : public Instance {
 public:
  std::string object_name() const override;
  void draw(DrawList& list) const override { list.sprite(*sprite_, frame_, position, style_); }

  bool is(const EffectType& type) const { return &type == &type_; }

 protected:
  Effect(Team& team, const EffectType& type, Vec2 at);

  Random& random() const { return team_.arena.random.effects; }
  void show_any_frame() { frame_ = random().integer(0, type_.last_frame); }
  // Tells whether nothing is left to see.
  bool fade(double amount);

  Team& team_;
  const Sprite* sprite_;
  double frame_ = 0;
  SpriteStyle style_;

 private:
  const EffectType& type_;
};

// One that plays its frames, and ends with the last of them unless it loops.
class AnimatedEffect : public Effect {
 public:
  void step() final;
  void end_step() override;

 protected:
  AnimatedEffect(Team& team, const EffectType& type, Vec2 at, Repeat repeat = Repeat::once);

  // Its own work in each step.
  virtual void act() {}

  bool held() const { return team_.animation_held(); }
  bool shows(const FrameWindow& window) const { return animation_.name && window.holds(frame_); }
  // Goes over to the pictures of another type.
  void play(const EffectType& type);

 private:
  Animation<const EffectType*> animation_;
  const EffectType* playing_;
  bool loops_;
};

// These know only the effects that were added to the team's counted ones.
Effect* find_effect(const Team& team, const EffectType& type);
int count_effects(const Team& team, const EffectType& type);

// A random point of an ellipse; more of them lie near its centre.
Vec2 point_around(Team& team, Vec2 centre, Vec2 radii);

}  // namespace korvath
