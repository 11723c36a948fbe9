#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "harness/headless_game.h"

namespace korvath {

// Everything that is done to one game, so that it can be done again.
struct Script {
  struct Event {
    enum class Verb : std::uint8_t { down, up, touch, lift };

    int step;  // the number of steps that have run before it
    Verb verb;
    Key key{};
    Vec2 point;

    void apply(HeadlessGame& game) const;
  };

  void start(HeadlessGame& game) const { game.start_match(type, characters.player, characters.enemy, stage); }
  // As a shell command that plays it through drive.
  std::string to_command() const;

  std::uint64_t seed = 0;
  GameType type{};
  BySide<std::string_view> characters;
  Stage stage{};
  std::vector<Event> events;
  int steps = 0;
};

}  // namespace korvath
