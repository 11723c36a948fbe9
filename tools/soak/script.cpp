/*
 * Turns a recorded event into either a call on the game or a line of text for drive. The two
 * switches must agree on what each verb does, or the printed command would play another match than
 * the one that was recorded.
 */
#include "soak/script.h"

#include <fmt/core.h>

namespace korvath {
namespace {

using Verb = Script::Event::Verb;

std::string to_line(const Script::Event& event) {
  switch (event.verb) {
    case Verb::down:
      return fmt::format("down {}\n", static_cast<int>(event.key));
    case Verb::up:
      return fmt::format("up {}\n", static_cast<int>(event.key));
    case Verb::touch:
      return fmt::format("touch 0 {} {}\n", event.point.x, event.point.y);
    case Verb::lift:
      return "lift 0\n";
  }
  return {};
}

}  // namespace

void Script::Event::apply(HeadlessGame& game) const {
  switch (verb) {
    case Verb::down:
      return game.down(key);
    case Verb::up:
      return game.up(key);
    case Verb::touch:
      return game.game.input().touch_at(0, point);
    case Verb::lift:
      return game.game.input().lift(0);
  }
}

std::string Script::to_command() const {
  std::string text = fmt::format("build/tools/drive --seed {} <<END\nmatch {} {} {} {}\n", seed,
                                 to_string(type), characters.player, characters.enemy, to_string(stage));
  int done = 0;
  // Events hold absolute steps, while drive is told how many more to run. Two events at 12 in a
  // script of 20 steps give "step 12" once, both events, then "step 8".
  const auto step_to = [&](int step) {
    if (step > done) text += fmt::format("step {}\n", step - done);
    done = step;
  };
  for (const Event& event : events) {
    step_to(event.step);
    text += to_line(event);
  }
  // Runs the steps after the last event too, up to where the match stopped.
  step_to(steps);
  for (const Side side : kSides) {
    text += fmt::format("print obj_{0}_pa.x obj_{0}_pa.y obj_{0}_pa.animation_name cha_attr_{0}_health\n",
                        to_string(side));
  }
  return text + "END\n";
}

}  // namespace korvath
