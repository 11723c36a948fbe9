#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "core/game_setup.h"
#include "core/match_state.h"
#include "engine/room_id.h"

// The game's values as single words of a script, and back.

namespace korvath {

// A script asks for something that makes no sense.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kNothing = "-";

// An enumeration that scripts may name has a to_string(), and its values listed here.
template <class T>
inline constexpr std::nullptr_t kChoices{};
template <>
inline constexpr std::array kChoices<GameType>{GameType::null, GameType::vs_battle, GameType::practice};
template <>
inline constexpr std::array kChoices<Stage>{Stage::training_field, Stage::desert_night};
template <>
inline constexpr std::array kChoices<GameState>{GameState::before_fight, GameState::game_start,
                                                GameState::game_end};
template <>
inline constexpr std::array kChoices<Winner>{Winner::noone, Winner::player, Winner::enemy, Winner::draw};
template <>
inline constexpr std::array kChoices<Facing>{Facing::left, Facing::right};
template <>
inline constexpr auto kChoices<RoomId> = [] {
  std::array<RoomId, kRoomNames.size()> rooms{};
  for (std::size_t i = 0; i < rooms.size(); ++i) rooms[i] = static_cast<RoomId>(i);
  return rooms;
}();

template <class T>
std::string to_word(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return to_word(to_string(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    // Ten digits hide the rounding errors of running sums; adding zero takes the sign off a -0.
    return fmt::format("{:.10g}", value + 0.0);
  } else {
    return std::string(value.empty() ? kNothing : value);
  }
}

template <class T>
std::string to_word(const std::optional<T>& value) {
  return value ? to_word(*value) : std::string(kNothing);
}

// Throws a ScriptError if the word is no T.
template <class T>
T parse(std::string_view word) {
  if constexpr (std::is_enum_v<T>) {
    for (const T choice : kChoices<T>) {
      if (to_word(choice) == word) return choice;
    }
    throw ScriptError(fmt::format("unknown name {}", word));
  } else if constexpr (std::is_same_v<T, bool>) {
    if (word != "0" && word != "1") throw ScriptError(fmt::format("{} is neither 0 nor 1", word));
    return word == "1";
  } else if constexpr (std::is_arithmetic_v<T>) {
    T number{};
    const char* const last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, number);
    if (error == std::errc{} && end == last && std::isfinite(number)) return number;
    throw ScriptError(fmt::format("{} is not a fitting number", word));
  } else {
    return T(word == kNothing ? "" : word);
  }
}

template <class T>
void from_word(std::string_view word, T& value) {
  value = parse<T>(word);
}

template <class T>
void from_word(std::string_view word, std::optional<T>& value) {
  value = word == kNothing ? std::nullopt : std::optional(parse<T>(word));
}

}  // namespace korvath
