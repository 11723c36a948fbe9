#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

#include "harness/headless_game.h"
#include "harness/named_values.h"
#include "platform/offscreen_display.h"

namespace korvath {

// Plays a headless game by a script of commands, one a line, and writes their answers.
class Driver {
 public:
  Driver(HeadlessGame& headless, std::ostream& answers)
      : headless_(headless), values_(headless.game), answers_(answers) {}

  // Stops at the first line that makes no sense, with a ScriptError that gives its number.
  void run(std::istream& script);

 private:
  using Words = std::span<const std::string>;

  void obey(const std::string& verb, Words arguments);

  void match(Words words);
  void room(Words words);
  void down(Words words);
  void up(Words words);
  void touch(Words words);
  void lift(Words words);
  void step(Words words);
  void print(Words words);
  void set(Words words);
  void count(Words words);
  void shot(Words words);

  HeadlessGame& headless_;
  NamedValues values_;
  std::ostream& answers_;
  std::optional<OffscreenDisplay> display_;  // opened by the first shot
};

}  // namespace korvath
