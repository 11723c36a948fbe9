/*
 * Holds the characters that can be picked and makes the fighter for a side. Lookups by number and
 * by name both go through kRoster; create_chosen_fighter finds the name given in the setup and
 * pairs that character with a controller, the computer for the enemy side and the keyboard
 * otherwise.
 */
#include "fighters/roster.h"

#include <array>
#include <stdexcept>

#include "fighters/ai/computer.h"
#include "fighters/core/fighter_step.h"
#include "fighters/core/keyboard.h"
#include "fighters/ilvra/ilvra.h"
#include "fighters/tavik/tavik.h"
#include "fighters/veyl/veyl.h"

namespace korvath {
namespace {

// The order is the numbering: 1 is tavik, 2 is veyl and 3 is ilvra.
constexpr std::array kRoster{&tavik::kCharacter, &veyl::kCharacter, &ilvra::kCharacter};

std::unique_ptr<Controller> make_controller(const Team& team) {
  if (team.side == Side::enemy) return std::make_unique<Computer>();
  return std::make_unique<Keyboard>(team.arena.world.input());
}

}  // namespace

int roster_size() {
  return kRoster.size();
}

std::string_view roster_name(int name_id) {
  // An id of 0 turns into a huge unsigned index, so at() throws std::out_of_range for it just as
  // it does for 4.
  return kRoster.at(name_id - 1)->name;
}

const Character& find_character(std::string_view name) {
  const auto* const found = std::ranges::find(kRoster, name, &Character::name);
  if (found == kRoster.end()) throw std::invalid_argument("no character is called " + std::string(name));
  return **found;
}

Fighter& create_chosen_fighter(Team& team, Vec2 position) {
  const Character& character = find_character(team.arena.setup.characters[team.side].character_name);
  return create_fighter(team, position, character, make_controller(team));
}

}  // namespace korvath
