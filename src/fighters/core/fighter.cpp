/*
 * Builds the part that fighters share and answers questions about their state. The constructor
 * loads a pose for each animation that the character lists, which has to come before the entrance
 * pose is taken. It then enters the fighter in its team, where the opponent looks it up.
 */
#include "fighters/core/fighter.h"

#include <fmt/core.h>

#include "core/drawing.h"

namespace korvath {

Fighter::Fighter(Team& of, Vec2 at, const Character& as, std::unique_ptr<Controller> steered_by)
    : Body(of, at, of.rules.debug_colors.fighter),
      Attributes(as.attributes),
      character(as),
      controller(std::move(steered_by)) {
  const Arena& arena = team.arena;
  const std::string prefix = arena.setup.characters[team.side].sprite_prefix();
  for (const auto& [action, frames] : character.animations) {
    poses_[static_cast<std::size_t>(action)] = load_pose(arena, prefix + "_" + to_string(action), frames);
  }
  cha_state.set(State::blinkor_no_jutsu);
  take_pose(pose(Action::blinkor_no_jutsu));

  team.fighter = this;
  if (team.side == Side::enemy && arena.setup.is_mirror_match()) {
    team.costume =
        scr_palette_swap_set(arena.catalogue.sprite(character.obj_var_palette_sprite), kSecondCostume);
  }
}

std::string Fighter::object_name() const {
  return fmt::format("obj_{}_default{}", character.name, team.side == Side::enemy ? "_enemy" : "");
}

bool Fighter::out_of_health() const {
  // In practice the answer is false even at 0 health, so test_defeat() and test_victory() do
  // nothing there.
  return at_most(team.state.health.value, 0) && team.arena.setup.obj_var_game_type != GameType::practice;
}

void Fighter::set_knock_back(const std::optional<KnockBack>& knock_back) {
  // An empty value writes zeros, which also ends a knock back still under way.
  cha_attr_knock_back_time = knock_back ? KnockBack::kTime : 0;
  cha_attr_knock_back_x_speed = knock_back ? knock_back->x_speed : 0;
  cha_attr_knock_back_y_speed = knock_back ? knock_back->y_speed : 0;
}

}  // namespace korvath
