#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/game.h"
#include "harness/words.h"

namespace korvath {

// The game's values by their full names, as text.
class NamedValues {
 public:
  explicit NamedValues(Game& game);

  // These throw a ScriptError for an unknown name, or a text that the value cannot take.
  // An empty text and a field of an absent instance are both "-".
  std::string get(std::string_view name) const;
  void set(std::string_view name, std::string_view text) const;

 private:
  struct Access {
    std::function<std::string()> get;
    std::function<void(std::string_view)> set;  // empty for a value that can only be read
  };

  template <class Find>
  class Record;

  // For a value that stays where it is for the whole run.
  template <class T>
  void add(const std::string& name, T& value) {
    add_found(name, [&value] { return &value; });
  }

  // For a value that comes and goes: `find()` points to it, or is null while its instance is absent.
  template <class Find>
  void add_found(const std::string& name, Find find) {
    values_[name] = {.get = [find] { return find() ? to_word(*find()) : std::string(kNothing); },
                     .set =
                         [find, name](std::string_view word) {
                           if (!find()) throw ScriptError("there is no instance for " + name);
                           from_word(word, *find());
                         }};
  }

  void add_settings(Settings& settings);
  void add_setup(GameSetup& setup);
  void add_match(MatchState& match);
  void add_meter(Side side, std::string_view name, Meter& meter);
  void add_fighter(Game& game, Side side);
  void add_controllers(Game& game);
  const Access& access(std::string_view name) const;

  std::map<std::string, Access, std::less<>> values_;
};

}  // namespace korvath
