/*
 * Draws a side's portrait and bars and looks after the meters behind them. Each meter has a value
 * and a temp that trails it: step lets temp fall towards the value and restores stamina, and
 * end_step brings both back into range. The bars hold references to the team's meters, so a change
 * made there shows without copying.
 */
#include "match/head_up_display.h"

#include <fmt/core.h>

#include "core/numbers.h"
#include "fighters/core/fighter.h"

namespace korvath {
namespace {

constexpr int kRegenerationDelay = 120;
constexpr double kStaminaPerStep = 2;
constexpr Vec2 kPortraitCorner{5, 0};
constexpr Vec2 kFillInset{3, 3};

constexpr Meter full(double amount) {
  return {.value = amount, .temp = amount, .max = amount};
}

}  // namespace

HeadUpDisplay::HeadUpDisplay(Team& team)
    : team_(team),
      border_(team.arena.art("spr_default_border", 0)),
      portrait_(team.arena.art(team.arena.setup.characters[team.side].sprite_prefix() + "_portrait", 1)),
      bars_{load_bar(team.state.health, 10, "spr_default_health", {54, 16}),
            load_bar(team.state.chakra, 10, "spr_default_chakra", {54, 31}),
            load_bar(team.state.stamina, 40, "spr_default_stamina", {182, 31})} {
  // The bars already refer to these meters, so filling them here is enough. The fighter must exist
  // by now, since its maxima are read.
  team.state.health = full(team.fighter->cha_attr_max_health);
  team.state.chakra = full(team.fighter->cha_attr_max_chakra);
  team.state.stamina = full(team.fighter->cha_attr_max_stamina);
}

HeadUpDisplay::Bar HeadUpDisplay::load_bar(Meter& meter, double trailing_fall, const std::string& name,
                                           Vec2 corner) const {
  // The plain name is the fill, and the name with "_bar" added is the frame around it.
  return {meter, trailing_fall, team_.arena.art(name + "_bar", 0), team_.arena.art(name, 1), corner};
}

std::string HeadUpDisplay::object_name() const {
  return fmt::format("obj_gui_default_{}", to_string(team_.side));
}

void HeadUpDisplay::step() {
  const Fighter& fighter = *team_.fighter;
  const bool hurt = !fighter.frozen() && fighter.cha_state.any({State::take_damage, State::knock_down});
  obj_var_portrait_image_index_ = hurt ? 1 : 0;

  for (const Bar& bar : bars_) {
    Meter& meter = bar.meter;
    // The countdown comes first in the test so that it runs in each step, even when temp has
    // nothing to catch up with. After a health loss from 100 to 60, temp then falls by 10 a step
    // and arrives in four.
    if (count_down(meter.drop_time) && is_below(meter.value, meter.temp)) {
      meter.temp = scr_sfx_min_max(meter.temp, meter.value, bar.trailing_fall);
    }
  }

  Meter& health = team_.state.health;
  if (team_.arena.setup.obj_var_game_type == GameType::practice && at_most(health.value, 0)) {
    // Both are set, so the bar is full again at once and leaves no trail to catch up.
    health.value = health.temp = health.max;
  }
  regenerate_stamina();
}

void HeadUpDisplay::regenerate_stamina() {
  Meter& stamina = team_.state.stamina;
  if (stamina.drop_time != 0) {
    // The wait starts over as long as drop_time runs, so stamina returns only after a full pause
    // from then on.
    stamina_regeneration_delay_time_ = kRegenerationDelay;
    return;
  }
  // The trail must have caught up as well, or stamina would rise while the last loss is still
  // being shown.
  const bool rested = count_down(stamina_regeneration_delay_time_) && equals(stamina.temp, stamina.value);
  if (rested && team_.arena.match.fight_is_on() && is_below(stamina.value, stamina.max)) {
    // Both rise together, since a gap between them would fail the test above in the next step. A
    // step from 99 to 101 with a maximum of 100 is cut back in end_step.
    stamina.value += kStaminaPerStep;
    stamina.temp += kStaminaPerStep;
  }
}

void HeadUpDisplay::end_step() {
  for (const Bar& bar : bars_) {
    bar.meter.value = std::clamp(bar.meter.value, 0.0, bar.meter.max);
    bar.meter.temp = std::clamp(bar.meter.temp, 0.0, bar.meter.max);
  }
  // The computer's trailing chakra only ever falls.
  Meter& chakra = team_.state.chakra;
  // When chakra rises, the player's temp is taken along, so it is not left below the value.
  if (team_.side == Side::player) chakra.temp = std::max(chakra.temp, chakra.value);
}

void HeadUpDisplay::draw_on_screen(DrawList& list) const {
  list.project(kHalfScreenLayer);
  // Corners are given for the player's side. For the enemy a corner at 54 moves to 54 from the
  // right edge, and the negative scale mirrors the picture.
  const auto put = [&](const Sprite& sprite, int frame, Vec2 corner, SpriteStyle style = {}) {
    if (team_.side == Side::enemy) {
      corner.x = kHalfScreenLayer.width - corner.x;
      style.scale.x = -1;
    }
    list.sprite(sprite, frame, corner, style);
  };

  put(border_, 0, kPortraitCorner);
  put(portrait_, obj_var_portrait_image_index_, kPortraitCorner, {.swap = team_.costume});
  for (const Bar& bar : bars_) {
    put(bar.frame, 0, bar.corner);
    // The trail is drawn first and the value over it, so only their difference shows: with 60 and
    // 80 of 100, the strip from 0.6 to 0.8.
    put(bar.fill, 1, bar.corner + kFillInset, {.shown_width = bar.meter.temp / bar.meter.max});
    put(bar.fill, 0, bar.corner + kFillInset, {.shown_width = bar.meter.value / bar.meter.max});
  }
}

}  // namespace korvath
