// The names "obj_player_pa.FIELD" and "obj_enemy_pa.FIELD".

#include <fmt/core.h>

#include "fighters/ai/computer.h"
#include "fighters/core/keyboard.h"
#include "harness/named_values.h"

namespace korvath {
namespace {

// In the order of their enumerations.
constexpr std::string_view kStateNames[] = {
    "on_the_ground",    "in_the_air",   "blinkor_no_jutsu", "block",      "mirrow_no_jutsu", "chakra_charge",
    "jutsu_stance",     "dash",         "take_damage",      "knock_down", "stand_up",        "attack_combo",
    "air_attack_combo", "special_move", "defeat",           "victory"};
// The index of a name is cast to Request, so a name in the wrong place would read and set another
// request. For example, "attack" stands at index 6 and must be the enumeration's seventh value.
constexpr std::string_view kRequestNames[] = {"run_left",      "run_right",    "jump",           "block",
                                              "chakra_charge", "jutsu_stance", "attack",         "air_attack",
                                              "back_dash",     "forward_dash", "mirrow_no_jutsu"};

// A fighter that exists but is not in play counts as absent too, so its fields read as "-" and
// refuse to be set.
Fighter* fighter_in_play(const Game& game, Side side) {
  Fighter* fighter = game.fighter(side);
  return fighter && fighter->in_play() ? fighter : nullptr;
}

}  // namespace

// A record that comes and goes: `find()` points to it, or is null.
template <class Find>
class NamedValues::Record {
 public:
  // A Record is needed only while names are being added. The stored functions copy `find_` and
  // never hold the Record itself, so it may be a local variable.
  Record(NamedValues& values, std::string prefix, Find find)
      : values_(values), prefix_(std::move(prefix)), find_(find) {}

  // `reach` is a pointer to a member, or a function that gives a reference into the record.
  template <class Reach>
  void field(std::string_view name, Reach reach) const {
    // The address is worked out again at each access, because the instance may have been replaced
    // since the last one. `reach` must therefore give a real reference; a returned copy has no
    // address to take.
    values_.add_found(prefix_ + std::string(name),
                      [find = find_, reach] { return find() ? &std::invoke(reach, *find()) : nullptr; });
  }

  template <class Read>
  void read_only(std::string_view name, Read read) const {
    // No setter is given, so NamedValues::set() refuses the name. Unlike in field(), `read` may
    // return a temporary, since its result is turned into text at once.
    values_.values_[prefix_ + std::string(name)] = {.get = [find = find_, read] {
      return find() ? to_word(std::invoke(read, *find())) : std::string(kNothing);
    }};
  }

  template <class Reach, class Enum>
  void flag(const std::string& name, Reach flags, Enum value) const {
    // This must come before the setter is attached: read_only() assigns the whole entry and would
    // wipe a setter that was already there. A flag reads as "1" or "0".
    read_only(name, [=](const auto& record) { return (record.*flags).has(value); });
    // The instance is looked for before the word is parsed, so an absent one is reported even if
    // the word is bad. Only "0" and "1" are accepted.
    values_.values_[prefix_ + name].set = [find = find_, name, flags, value](std::string_view word) {
      if (!find()) throw ScriptError("there is no instance for " + name);
      (find()->*flags).set(value, parse<bool>(word));
    };
  }

 private:
  NamedValues& values_;
  std::string prefix_;
  Find find_;
};

// Saves spelling each field twice.
#define KORVATH_FIELD(record, Type, name) (record).field(#name, &Type::name)

// The names are added once, before it matters whether a fighter exists. The lookup holds the game
// by reference and the side by value, and asks for the fighter anew at each access.
void NamedValues::add_fighter(Game& game, Side side) {
  const Record record(*this, fmt::format("obj_{}_pa.", to_string(side)),
                      [&game, side] { return fighter_in_play(game, side); });
  // The coordinates lie inside `position`, out of reach of a single member pointer. The explicit
  // `double&` matters: without it the lambda would return a copy that could not be set.
  record.field("x", [](Fighter& fighter) -> double& { return fighter.position.x; });
  record.field("y", [](Fighter& fighter) -> double& { return fighter.position.y; });
  record.read_only("animation_name", [](const Fighter& fighter) { return fighter.animation.name; });
  record.read_only("cha_var_direction_finding", &Fighter::cha_var_direction_finding);
  // The member's own name becomes the script's name, here "obj_player_pa.cha_var_direction" for
  // the player, so renaming a member also changes what scripts must write.
  KORVATH_FIELD(record, Fighter, cha_var_direction);
  KORVATH_FIELD(record, Fighter, cha_var_distance_to_wall);
  KORVATH_FIELD(record, Fighter, cha_var_distance_to_roof);
  KORVATH_FIELD(record, Fighter, cha_var_distance_to_enemy_x);
  KORVATH_FIELD(record, Fighter, cha_var_distance_to_enemy_y);
  KORVATH_FIELD(record, Fighter, cha_var_cancel_damage);
  KORVATH_FIELD(record, Fighter, cha_var_cancel_special_move);
  KORVATH_FIELD(record, Fighter, cha_var_spawn);
  KORVATH_FIELD(record, Fighter, cha_var_sound);
  KORVATH_FIELD(record, Fighter, cha_attr_x_speed);
  KORVATH_FIELD(record, Fighter, cha_attr_y_speed);
  KORVATH_FIELD(record, Fighter, cha_attr_x_speed_acceleration);
  KORVATH_FIELD(record, Fighter, cha_attr_back_dash_time);
  KORVATH_FIELD(record, Fighter, cha_attr_forward_dash_time);
  KORVATH_FIELD(record, Fighter, cha_attr_forward_dash_hitbox);
  KORVATH_FIELD(record, Fighter, cha_attr_take_damage_time);
  KORVATH_FIELD(record, Fighter, cha_attr_knock_back_time);
  KORVATH_FIELD(record, Fighter, cha_attr_knock_back_x_speed);
  KORVATH_FIELD(record, Fighter, cha_attr_knock_back_y_speed);
  KORVATH_FIELD(record, Fighter, cha_attr_knock_down_time);
  KORVATH_FIELD(record, Fighter, cha_attr_stand_up_time);
  KORVATH_FIELD(record, Fighter, cha_attr_attack_combo);
  KORVATH_FIELD(record, Fighter, cha_attr_attack_time);
  KORVATH_FIELD(record, Fighter, cha_attr_attack_combo_time);
  KORVATH_FIELD(record, Fighter, cha_attr_attack_combo_delay);
  KORVATH_FIELD(record, Fighter, cha_attr_attack_combo_time_delay);
  KORVATH_FIELD(record, Fighter, cha_attr_air_attack_combo);
  KORVATH_FIELD(record, Fighter, cha_attr_air_attack_time);
  KORVATH_FIELD(record, Fighter, cha_attr_air_attack_combo_time);
  KORVATH_FIELD(record, Fighter, cha_attr_special_move_combo);

  // The loop includes attack_finish; a phase placed after it in the enumeration would get no name.
  // `phase` is captured by value because it ends with each pass.
  for (int i = 0; i <= static_cast<int>(Phase::attack_finish); ++i) {
    const auto phase = static_cast<Phase>(i);
    record.field(fmt::format("cha_attr_special_move_{}_time", to_string(phase)),
                 [phase](Fighter& fighter) -> int& { return fighter.phase_time(phase); });
  }
  // Index 3, for example, gives "cha_state_block" and the State of value 3.
  for (int i = 0; i < std::ssize(kStateNames); ++i) {
    record.flag(fmt::format("cha_state_{}", kStateNames[i]), &Fighter::cha_state, static_cast<State>(i));
  }
  // Actions take their names from to_string(), so there is no table here to keep in order.
  for (int i = 0; i < kActionCount; ++i) {
    record.flag("cha_act_" + to_string(static_cast<Action>(i)), &Fighter::cha_act, static_cast<Action>(i));
  }
}

// These records share their prefixes with those of add_fighter(). Their field names must differ
// from the fighter's, as a later entry replaces an earlier one of the same name.
void NamedValues::add_controllers(Game& game) {
  // The cast to a pointer gives null if something other than a Keyboard controls the player, and
  // the fields then count as absent.
  const Record keyboard(*this, "obj_player_pa.", [&game] {
    const Fighter* fighter = fighter_in_play(game, Side::player);
    return fighter ? dynamic_cast<Keyboard*>(fighter->controller.get()) : nullptr;
  });
  KORVATH_FIELD(keyboard, Keyboard, cha_attr_special_move_combo_time);
  KORVATH_FIELD(keyboard, Keyboard, cha_var_jump);

  // The cast to a reference is stricter than the one for the player: an enemy in play must have a
  // Computer as its controller, or the access throws std::bad_cast.
  const Record mind(*this, "obj_enemy_pa.", [&game] {
    const Fighter* fighter = fighter_in_play(game, Side::enemy);
    return fighter ? &dynamic_cast<Computer&>(*fighter->controller).mind : nullptr;
  });
  mind.read_only("cha_var_state", &Mind::cha_var_state);
  KORVATH_FIELD(mind, Mind, cha_attr_special_move_combo_delay_time);
  KORVATH_FIELD(mind, Mind, cha_var_forward_dash);
  KORVATH_FIELD(mind, Mind, cha_var_back_dash);
  KORVATH_FIELD(mind, Mind, cha_var_mirrow_no_jutsu);
  KORVATH_FIELD(mind, Mind, cha_var_special_move);
  // Index 6 gives "obj_enemy_pa.cha_ai_act_attack". The flag is written straight into the mind,
  // the same set of requests that Fight::attack_up_to() uses.
  for (int i = 0; i < std::ssize(kRequestNames); ++i) {
    mind.flag(fmt::format("cha_ai_act_{}", kRequestNames[i]), &Mind::cha_ai_act, static_cast<Request>(i));
  }
}

}  // namespace korvath
