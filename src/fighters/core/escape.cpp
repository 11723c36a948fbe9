/*
 * Swaps a fighter with a log: smoke and the log appear where it stood, then it is moved past its
 * target and pays in chakra. From there the log runs on its own, falling and counting down its
 * life, and hands its place and style to an after-image, which fades and destroys itself. A hold
 * of the team's motion pauses both.
 */
#include "fighters/core/escape.h"

#include <fmt/core.h>

#include "core/numbers.h"
#include "fighters/core/effect.h"
#include "fighters/core/level.h"
#include "fighters/core/smoke.h"
#include "fighters/core/sound_names.h"

namespace korvath {
namespace {

constexpr int kRetreat = 128;  // when there is no room behind the target
constexpr int kLogLife = 60;
constexpr int kLogTilt = 15;
constexpr Color kLogMaskColor{180, 0, 255};
constexpr double kAfterImageFade = 0.05;
constexpr SoundBinding kLogSmoke{sfx::kSmokeCreate, 60};
constexpr EffectType kAfterImage{"sfx_mirrow_no_jutsu", "spr_sfx_mirrow_no_jutsu", 0, depths::kLog};

class AfterImage final : public Effect {
 public:
  AfterImage(Team& team, Vec2 at, const SpriteStyle& style) : Effect(team, kAfterImage, at) {
    style_ = style;
  }

  void step() override {
    if (!team_.motion_held() && fade(kAfterImageFade)) destroy();
  }
};

class Log final : public Instance {
 public:
  Log(Team& team, Vec2 at)
      : Instance(at, depths::kLog), team_(team), sprite_(team.arena.art(kAfterImage.sprite, 0)) {
    style_.scale.x = team.arena.random.effects.pick({1, -1});
    style_.angle = team.arena.random.effects.integer(-kLogTilt, kLogTilt);
    team.sounds.load(kLogSmoke);
    team.sounds.play(kLogSmoke.sound);
  }

  std::string object_name() const override {
    return fmt::format("obj_{}_pa_mirrow_no_jutsu", to_string(team_.side));
  }

  void step() override {
    level::drop(position, sprite_.mask, obj_attr_y_speed_, team_.motion_held());
    // The hold is tested first, so that count_down() is not reached and the log's life is not
    // spent during it.
    if (team_.motion_held() || !count_down(obj_attr_life_time_)) return;
    team_.create<AfterImage>(position, style_);
    destroy();
  }

  void draw(DrawList& list) const override {
    list.sprite(sprite_, 0, position, style_);
    if (!team_.arena.game_debug) return;
    list.rectangle(sprite_.mask.at(position).area(), {.color = kLogMaskColor, .outline = true});
  }

 private:
  Team& team_;
  const Sprite& sprite_;
  SpriteStyle style_;
  int obj_attr_y_speed_ = 0;
  int obj_attr_life_time_ = kLogLife;
};

}  // namespace

void escape(Fighter& fighter) {
  const Fighter& target = fighter.cha_var_enemy();
  if (equals(fighter.position.x, target.position.x)) return;  // there is no behind; the request waits

  Team& team = fighter.team;
  // Both are placed from the fighter's position, so they must be made before it changes below.
  puff_smoke(team, fighter.ahead({-10, -20}));
  team.logs.add(team.create<Log>(fighter.ahead({-10, -30})));

  const int width = fighter.mask.width();
  // With a width of 40, a fighter at 300 and a target at 500, it lands at 540. If the target has
  // less than 40 to its nearer wall, it lands at 500 - 128 = 372, on the side it came from.
  const int beyond = at_least(target.cha_var_distance_to_wall, width) ? width : -kRetreat;
  const int onward = is_below(fighter.position.x, target.position.x) ? 1 : -1;
  fighter.position.x = level::between_walls(target.position.x + beyond * onward, fighter.mask);

  // The early return comes before this, so a request that waits costs nothing.
  team.state.chakra.value -= kEscapeCost;
  fighter.cha_act.clear(Action::mirrow_no_jutsu);
  fighter.cha_state.clear(State::mirrow_no_jutsu);
  fighter.controller->on_escape();
}

}  // namespace korvath
