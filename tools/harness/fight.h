#pragma once

#include <stdexcept>
#include <vector>

#include "fighters/ai/mind.h"
#include "fighters/core/fighter.h"
#include "harness/headless_game.h"

namespace korvath {

// The directions to press during the jutsu stance.
std::vector<Key> special_move_keys(int move, Facing facing);

// A headless match in which both fighters have landed and the fight is on.
class Fight : public HeadlessGame {
 public:
  explicit Fight(std::string_view player = "tavik", std::string_view enemy = "tavik",
                 GameType type = GameType::practice, const HeadlessOptions& options = {});

  Fighter& fighter(Side side) const { return *game.fighter(side); }
  Fighter& player() const { return fighter(Side::player); }
  Fighter& enemy() const { return fighter(Side::enemy); }
  MatchState& match() { return game.match(); }
  SideState& meters(Side side) { return match().sides[side]; }
  double damage_to(Side side) { return meters(side).health.max - meters(side).health.value; }
  // In a practice match the computer does not think, so the requests that are put here stay.
  Mind& mind() const;

  // Puts the fighters at these x, and lets them turn and the view follow.
  void place(double player_x, double enemy_x);
  void close_in() { place(496, 528); }

  // The player's is entered by keys; the computer's is put into its head. The next step is the move's first.
  void launch(Side side, int move);
  // Presses or requests the attack in every step, until the combo has reached a stage.
  void attack_up_to(Side side, int stage);

  // Gives the number of steps that it took. Throws if a minute of play does not bring it about.
  template <class Condition>
  int step_until(const Condition& condition) {
    for (int steps = 1; steps <= 60 * World::kStepsPerSecond; ++steps) {
      step();
      if (condition()) return steps;
    }
    throw std::runtime_error("the awaited moment never came");
  }

  int step_until_shown(Side side, Action animation) {
    return step_until([&] { return fighter(side).shows(animation); });
  }
};

}  // namespace korvath
