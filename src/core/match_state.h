#pragma once

#include <cstdint>
#include <string_view>

#include "core/side.h"
#include "engine/color.h"

namespace korvath {

enum class GameState : std::uint8_t { before_fight, game_start, game_end };
enum class Winner : std::uint8_t { noone, player, enemy, draw };

constexpr std::string_view to_string(GameState state) {
  return std::array{"", "game_start", "game_end"}[static_cast<std::size_t>(state)];
}

constexpr std::string_view to_string(Winner winner) {
  return std::array{"noone", "player", "enemy", "draw"}[static_cast<std::size_t>(winner)];
}

// Anyone may push a meter out of its range; the side's display pulls it back at the end of the step.
struct Meter {
  double value = 0;
  double temp = 0;  // trails behind the value, to show what was lost
  double max = 0;
  int drop_time = 0;  // steps before the trailing value starts to fall

  // Holds the trailing value back for half a second.
  void change_by(double amount) {
    value += amount;
    drop_time = 30;
  }
};

struct SideState {
  Meter health;
  Meter chakra;
  Meter stamina;
  bool special_move = false;  // its fighter is casting, which freezes the other side
  int combo_counter = 0;
  int combo_counter_time = 0;
};

// A veil over the whole fight, which a technique may raise.
struct StageFlash {
  double alpha = 0;
  Color color = kWhite;
};

struct MatchState {
  GameState game_state = GameState::before_fight;
  Winner game_winner = Winner::noone;
  bool special_move = false;  // either side's flag, as the match controller last saw them
  BySide<SideState> sides;
  StageFlash flash;

  bool fight_is_on() const { return game_state == GameState::game_start; }
};

}  // namespace korvath
