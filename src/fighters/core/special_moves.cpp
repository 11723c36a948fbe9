/*
 * Runs special moves as chains of timed phases. try_special_move checks the gates and the chakra,
 * loads the step counts and sets the action of the first phase; run_special_moves then runs a step
 * for each phase whose action is set. A phase counts down only on the ground, and at zero it
 * clears its action and may set that of another, so the action flags carry the move forward. The
 * cast freezes the opponent, and the end of the cast or of the stance after it lets go.
 */
#include "fighters/core/special_moves.h"

#include "core/numbers.h"
#include "fighters/core/commands.h"
#include "fighters/core/move_object.h"

namespace korvath {
namespace {

// Indexed by the move's number less one: move 3 costs 2500.
constexpr std::array<double, kSpecialMoveCount> kChakraCosts{1000, 1500, 2500, 1000};
constexpr double kStrikingHeight = 50;

// One step of one phase.
class PhaseStep {
 public:
  // Moves are numbered from 1. The time is a reference into the fighter, so the count outlives
  // this object, which lasts one step.
  PhaseStep(Fighter& fighter, int number, const PhaseRow& row)
      : fighter_(fighter),
        target_(fighter.cha_var_enemy()),
        number_(number),
        move_(fighter.character.special_moves[number - 1]),
        row_(row),
        time_(fighter.phase_time(row.phase)) {}

  void run() {
    hold_still();
    if (fighter_.grounded() && fighter_.cha_attr_y_speed == 0) {
      fighter_.take_pose(fighter_.pose(action()));
      if (time_ > 0) count();
      // Not an else: the step that counts down to zero, or is cut short in count(), also ends the
      // phase. A phase of no steps ends without counting.
      if (time_ == 0) end();
    }
    if (row_.each_step) row_.each_step(fighter_);
    drive_move_object();
  }

 private:
  Action action() const { return special(number_, row_.phase); }
  double gap() const { return fighter_.cha_var_distance_to_enemy_x; }
  double height() const { return fighter_.cha_var_distance_to_enemy_y; }
  // Compares addresses, so the row must be an element of the move's own table and not a copy.
  bool is_last() const { return &row_ == &move_.phases.back(); }
  // Must not be asked of the last row, which has nothing after it.
  Phase following() const { return std::next(&row_)->phase; }

  void hold_still() {
    fighter_.play(action());
    fighter_.depth = row_.depth;
    fighter_.cha_attr_x_speed = 0;
    // In the air it has to come down first, or the phase would never count.
    if (!fighter_.airborne() && !row_.leaves_ground) fighter_.cha_attr_y_speed = 0;
    if (Flags<Phase>::between(Phase::run, Phase::attack_finish).has(row_.phase))
      fighter_.cha_var_spawn = false;
  }

  void count() {
    --time_;
    if (&row_ == &move_.phases.front()) fighter_.cha_state.set(State::special_move);
    if (row_.phase == Phase::cast) freeze_opponent(fighter_);
    if (row_.phase == Phase::run) close_in();
    if (row_.phase == Phase::attack_loop && loop_breaks()) time_ = 0;
    if (row_.on_count) row_.on_count(fighter_);
  }

  void close_in() {
    if (at_most(gap(), move_.run_gap)) {
      // Ends the run within this step. hold_still() has already taken the speed away.
      time_ = 0;
      return;
    }
    fighter_.cha_attr_x_speed =
        fighter_.cha_attr_special_move_x_speed_acceleration * fighter_.cha_var_direction_finding();
  }

  bool loop_breaks() const {
    // Without a range the loop lasts until the target is down; with one, until the target is
    // beyond it on either axis.
    if (!move_.loop_range) return target_.down();
    return is_above(gap(), move_.loop_range->x) || is_above(height(), move_.loop_range->y);
  }

  void end() {
    fighter_.cha_act.clear(action());
    // A stance prolongs the freeze of the cast before it.
    const bool ends_freeze = row_.phase == Phase::stance ||
                             (row_.phase == Phase::cast && (is_last() || following() != Phase::stance));
    if (ends_freeze) release_opponent(fighter_);

    if (is_last()) {
      fighter_.cha_state.clear(State::special_move);
      fighter_.cha_var_spawn = false;
    } else if (ends_freeze) {
      launch();
    } else if (row_.phase == Phase::run) {
      // The run may have ended because its time was up, so the gap is measured again, this time
      // against cancel_gap.
      attack_if(at_most(gap(), move_.cancel_gap) && target_in_reach());
    } else {
      hand_over(following());
    }
  }

  void launch() {
    switch (move_.launch) {
      case Launch::reach_test:
        // From beyond run_gap it runs first, and reach is tested when the run ends.
        return is_above(gap(), move_.run_gap) ? hand_over(Phase::run) : attack_if(target_in_reach());
      case Launch::down_or_log_test:
        return attack_if(target_is_open());
      case Launch::always:
        return hand_over(following());
    }
  }

  bool target_is_open() const { return !target_.down() && !target_.team.logs.exists(); }
  bool target_in_reach() const { return target_is_open() && at_most(height(), kStrikingHeight); }

  // A move that is called off still plays its finish, and its chakra stays spent.
  void attack_if(bool possible) {
    if (!possible) fighter_.cha_var_cancel_special_move = true;
    hand_over(possible ? Phase::attack_start : Phase::attack_finish);
  }

  void hand_over(Phase phase) { fighter_.cha_act.set(special(number_, phase)); }

  void drive_move_object() const {
    if (!move_.object) return;
    // Only the cast may create the object. Later phases drive the one that is there, so one that
    // has ended does not come back.
    MoveObject* object = row_.phase == Phase::cast ? &summon(fighter_, *move_.object, move_.object_start)
                                                   : find_move_object(fighter_.team, *move_.object);
    if (object) object->drive(row_.phase, row_.placements);
  }

  Fighter& fighter_;
  const Fighter& target_;
  int number_;
  const SpecialMove& move_;
  const PhaseRow& row_;
  int& time_;
};

}  // namespace

void try_special_move(Fighter& fighter, int move) {
  Meter& chakra = fighter.team.state.chakra;
  const double cost = kChakraCosts[move - 1];
  if (!commands::passes(fighter, fighter.team.rules.gates.special_move) || is_below(chakra.value, cost))
    return;

  const std::span<const PhaseRow> phases = fighter.character.special_moves[move - 1].phases;
  // All phases are loaded now, since each reads its own count when its turn comes, and an earlier
  // use of the move has left them changed.
  for (const PhaseRow& row : phases) fighter.phase_time(row.phase) = row.steps;
  fighter.cha_act.set(special(move, phases.front().phase));
  fighter.cha_attr_special_move_combo.clear();
  chakra.change_by(-cost);
}

void run_special_moves(Fighter& fighter) {
  if (fighter.cha_act.none(kSpecials)) return;
  for (int move = 1; move <= kSpecialMoveCount; ++move) {
    for (const PhaseRow& row : fighter.character.special_moves[move - 1].phases) {
      // The flags are read row by row, so a phase handed over to a later row takes its first step
      // in this same call.
      if (fighter.cha_act.has(special(move, row.phase))) PhaseStep(fighter, move, row).run();
    }
  }
}

void freeze_opponent(Fighter& fighter) {
  // Taking the freeze for one side drops the other's, so the two flags are not left set together.
  fighter.team.state.special_move = true;
  fighter.team.opponent().state.special_move = false;
}

void release_opponent(Fighter& fighter) {
  fighter.team.state.special_move = false;
  fighter.team.opponent().state.special_move = false;
  fighter.team.arena.match.special_move = false;
}

}  // namespace korvath
