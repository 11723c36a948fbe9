/*
 * Carries out a text script on a headless game, one command to a line, and writes the answers to a
 * stream. run() splits each line into words, and obey() looks up the first in a table, checks how
 * many follow and calls the handler through a member pointer. Handlers therefore index their words
 * without checking. A ScriptError from any of them passes back through run(), which adds the line
 * number and ends the script.
 */
#include "drive/driver.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "fighters/roster.h"

namespace korvath {
namespace {

std::vector<std::string> split(const std::string& line) {
  std::istringstream words(line);
  return {std::istream_iterator<std::string>(words), {}};
}

Key parse_key(std::string_view word) {
  // Parsing as an 8-bit number limits codes to 0 to 255, so "down 256" is refused before the cast.
  return static_cast<Key>(parse<std::uint8_t>(word));
}

int parse_finger(std::string_view word) {
  const int finger = parse<int>(word);
  if (finger < 0 || finger >= Input::kFingers) throw ScriptError(fmt::format("there is no finger {}", word));
  return finger;
}

std::string_view parse_character(std::string_view word) {
  for (int name_id = 1; name_id <= roster_size(); ++name_id) {
    // The roster's own name is returned, not `word`, which belongs to the script line being read.
    if (roster_name(name_id) == word) return roster_name(name_id);
  }
  throw ScriptError(fmt::format("unknown name {}", word));
}

}  // namespace

void Driver::run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const std::vector<std::string> words = split(line);
    try {
      // The arguments are a view into `words` and last only for this line. The check for an empty
      // line must come first, as there would be no verb to take off.
      if (!words.empty()) obey(words.front(), Words(words).subspan(1));
    } catch (const ScriptError& error) {
      throw ScriptError(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

void Driver::obey(const std::string& verb, Words arguments) {
  struct Command {
    std::string_view verb;
    std::string_view usage;
    std::size_t fewest;
    std::size_t most;
    void (Driver::*obey)(Words);
  };
  // A new command needs a row here with the fewest and most arguments its handler can take; "touch
  // 0 5" has two where three are needed, so it gets the usage message.
  static constexpr Command kCommands[] = {
      {"match", "TYPE PLAYER ENEMY STAGE", 4, 4, &Driver::match},
      {"room", "NAME", 1, 1, &Driver::room},
      {"down", "CODE", 1, 1, &Driver::down},
      {"up", "CODE", 1, 1, &Driver::up},
      {"touch", "FINGER X Y", 3, 3, &Driver::touch},
      {"lift", "FINGER", 1, 1, &Driver::lift},
      {"step", "[N]", 0, 1, &Driver::step},
      {"print", "NAME...", 1, std::numeric_limits<std::size_t>::max(), &Driver::print},
      {"set", "NAME VALUE", 2, 2, &Driver::set},
      {"count", "OBJECT", 1, 1, &Driver::count},
      {"shot", "FILE.png", 1, 1, &Driver::shot},
  };
  const auto* const command = std::ranges::find(kCommands, verb, &Command::verb);
  if (command == std::end(kCommands)) throw ScriptError(fmt::format("unknown command {}", verb));
  if (arguments.size() < command->fewest || arguments.size() > command->most) {
    throw ScriptError(fmt::format("usage: {} {}", verb, command->usage));
  }
  (this->*command->obey)(arguments);
}

void Driver::match(Words words) {
  headless_.start_match(parse<GameType>(words[0]), parse_character(words[1]), parse_character(words[2]),
                        parse<Stage>(words[3]));
}

void Driver::room(Words words) {
  headless_.enter(parse<RoomId>(words[0]));
}

void Driver::down(Words words) {
  headless_.down(parse_key(words[0]));
}

void Driver::up(Words words) {
  headless_.up(parse_key(words[0]));
}

void Driver::touch(Words words) {
  // This only changes the input state; the game responds when it is next stepped.
  headless_.game.input().touch_at(parse_finger(words[0]), {parse<double>(words[1]), parse<double>(words[2])});
}

void Driver::lift(Words words) {
  headless_.game.input().lift(parse_finger(words[0]));
}

void Driver::step(Words words) {
  const int steps = words.empty() ? 1 : parse<int>(words[0]);
  if (steps < 0) throw ScriptError("a game cannot step backward");
  headless_.step(steps);
}

// Answers are flushed, for a program that waits for one before it sends the next command.
void Driver::print(Words words) {
  std::vector<std::string> values;
  // All the values are fetched before anything is written, so an unknown name leaves no partial
  // answer.
  for (const std::string& name : words) values.push_back(values_.get(name));
  answers_ << fmt::format("{}", fmt::join(values, " ")) << std::endl;
}

void Driver::set(Words words) {
  values_.set(words[0], words[1]);
}

void Driver::count(Words words) {
  answers_ << headless_.count(words[0]) << std::endl;
}

void Driver::shot(Words words) {
  // The display is made at the first shot and kept for later ones, so scripts without shots never
  // create it.
  if (!display_) display_.emplace(built_catalogue());
  write_png(display_->render(headless_.draw()), words[0]);
}

}  // namespace korvath
