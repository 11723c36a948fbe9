#pragma once

#include <algorithm>
#include <variant>

#include "fighters/core/hitbox.h"
#include "harness/fight.h"

namespace korvath {

inline constexpr Side kPlayer = Side::player;
inline constexpr Side kEnemy = Side::enemy;

// A blow from the other side that meets `victim` at the start of the next step, wherever its attacker stands.
inline void hit(Fight& fight, Side victim, double damage = 70, std::optional<KnockBack> knock_back = {}) {
  Fighter& fighter = fight.fighter(victim);
  strike(fighter.team.opponent(), {fighter.box(), damage, knock_back});
}

inline bool is(const Fighter& fighter, State state) {
  return fighter.cha_state.has(state);
}

// The sprites of the present frame whose names begin so.
inline std::vector<command::DrawSprite> drawn(HeadlessGame& game, std::string_view prefix) {
  std::vector<command::DrawSprite> sprites;
  for (const DrawCommand& command : game.draw().commands()) {
    const auto* sprite = std::get_if<command::DrawSprite>(&command);
    if (sprite && sprite->sprite->name.starts_with(prefix)) sprites.push_back(*sprite);
  }
  return sprites;
}

inline bool writes(HeadlessGame& game, std::string_view words) {
  const DrawList& list = game.draw();
  return std::ranges::any_of(list.commands(), [&](const DrawCommand& command) {
    const auto* text = std::get_if<command::DrawText>(&command);
    return text && list.text_of(*text) == words;
  });
}

}  // namespace korvath
