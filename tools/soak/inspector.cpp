/*
 * Looks over a running game for states that should not occur and names the first it finds. Some
 * faults show in a single look, such as a meter out of range; others only when a condition lasts,
 * so streaks are kept for each side between calls. Each look also mixes the fighters' main values
 * into a running fingerprint.
 */
#include "soak/inspector.h"

#include <functional>

#include <fmt/core.h>

#include "fighters/core/fighter.h"
#include "fighters/core/level.h"

namespace korvath {
namespace {

// Each is well beyond the longest that the rules allow.
constexpr int kLongestFlight = 200;
// Like the other limits on length, this counts inspections in a row, not seconds.
constexpr int kLongestFreeze = 300;
constexpr int kLongestSpecialMove = 500;
constexpr int kLongestDefeat = 500;
constexpr int kMostInstances = 2000;

constexpr int kFreshHitStun = 30;

// With a limit of 200, the 201st call in a row with `going_on` is the first to give true. One call
// without it starts the count again.
bool lasts_beyond(int limit, int& streak, bool going_on) {
  streak = going_on ? streak + 1 : 0;
  return streak > limit;
}

bool in_range(const Meter& meter) {
  return meter.value >= 0 && meter.value <= meter.max && meter.temp >= 0 && meter.temp <= meter.max;
}

}  // namespace

std::optional<std::string> Inspector::inspect(HeadlessGame& game) {
  int instances = 0;
  game.game.world().for_each([&](const Instance& /*instance*/) { ++instances; });
  if (instances > kMostInstances) return "instances pile up";

  for (const Side side : kSides) {
    const Fighter* fighter = game.game.fighter(side);
    if (!fighter) continue;
    if (const char* fault = inspect(*fighter)) return fmt::format("the {}'s {}", to_string(side), fault);
  }
  return std::nullopt;
}

const char* Inspector::inspect(const Fighter& fighter) {
  const SideState& meters = fighter.team.state;
  // The values are mixed in before the checks, so a state that is reported as a fault is part of
  // the fingerprint too.
  for (const double value : {fighter.position.x, fighter.position.y, fighter.frame(), meters.health.value,
                             meters.chakra.value, meters.stamina.value}) {
    remember(value);
  }

  if (!in_range(meters.health) || !in_range(meters.chakra) || !in_range(meters.stamina))
    return "meters are out of range";
  if (level::meets_wall(fighter.box()) || overlap(fighter.box(), level::kFloor))
    return "fighter is inside a wall or the floor";

  Streaks& streaks = streaks_[fighter.team.side];
  // The streaks are cleared before they are counted, so nothing carries over from the match
  // before.
  if (fighter.cha_state.has(State::blinkor_no_jutsu)) streaks = {};  // a new match
  const bool undecided =
      fighter.out_of_health() && fighter.team.arena.match.game_state != GameState::game_end;
  if (lasts_beyond(kLongestDefeat, streaks.without_result, undecided)) return "defeat brings no result";
  if (lasts_beyond(kLongestFreeze, streaks.frozen, fighter.frozen())) return "freeze does not end";
  // A frozen fighter skips the checks below, which holds the two streaks there at their counts
  // instead of resetting them.
  if (fighter.frozen()) return nullptr;

  // Blows may keep it up for as long as they keep coming.
  const bool unsupported = fighter.airborne() && fighter.cha_attr_take_damage_time < kFreshHitStun;
  if (lasts_beyond(kLongestFlight, streaks.in_the_air, unsupported)) return "fighter does not come down";
  if (lasts_beyond(kLongestSpecialMove, streaks.special_move,
                   fighter.cha_state.has(State::special_move) || fighter.cha_act.any(kSpecials))) {
    return "special move does not end";
  }
  return nullptr;
}

void Inspector::remember(double value) {
  constexpr std::uint64_t kOddMultiplier = 0x100000001B3;
  // Multiplying before adding makes the order count: a then b gives (f * k + a) * k + b, which in
  // general differs from b then a.
  fingerprint_ = fingerprint_ * kOddMultiplier + std::hash<double>{}(value);
}

}  // namespace korvath
