/*
 * Walks the character's rules in order and lets the first that fits the gap, chakra and condition
 * pick the pending move at random; with no match the pending move is left as it was.
 */
#include "fighters/ai/move_choice.h"

namespace korvath {
namespace {

bool holds(const MoveChoice& rule, const Fighter& fighter) {
  const SideState& meters = fighter.team.state;
  if (rule.only == MoveChoice::Only::when_hurt && at_least(meters.health.value, meters.health.max))
    return false;
  if (rule.only == MoveChoice::Only::without_clones && fighter.team.clones.exists()) return false;
  return at_most(fighter.cha_var_distance_to_enemy_x, rule.max_gap) &&
         at_least(meters.chakra.value, rule.min_chakra);
}

}  // namespace

bool choose_special_move(Fighter& fighter) {
  for (const MoveChoice& rule : fighter.character.move_choices) {
    if (!holds(rule, fighter)) continue;
    // The digit must be '1' to '4': '3' gives index 2, which is "special_move_3".
    const char digit = fighter.team.arena.random.rules.pick(rule.moves);
    fighter.cha_attr_special_move_combo = kPendingMoves[digit - '1'];
    return true;
  }
  return false;
}

}  // namespace korvath
