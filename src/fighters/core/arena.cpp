/*
 * Ties each team to its side's rules, match state and sounds, and throws a DataError when a sprite
 * lacks a required frame.
 */
#include "fighters/core/arena.h"

#include <fmt/core.h>

namespace korvath {

Team::Team(Arena& in, Side on)
    : arena(in), side(on), rules(kSideRules[on]), state(in.match.sides[on]), sounds(in.sound, on) {}

const Sprite& Arena::art(std::string_view name, int last_frame) const {
  const Sprite& sprite = catalogue.sprite(name);
  if (std::ssize(sprite.frames) <= last_frame)
    throw DataError(fmt::format("{} has no frame {}", name, last_frame));
  return sprite;
}

}  // namespace korvath
