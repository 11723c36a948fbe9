/*
 * Gives a body its pose, its facing and its movement through the level. Both move functions go
 * pixel by pixel and test the box one pixel ahead, so a fast body can't skip over a wall or the
 * floor. They change the position directly and may cut the speed to 0, while test_ground() turns
 * the place reached into one of two opposite states.
 */
#include "fighters/core/body.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/numbers.h"
#include "fighters/core/depths.h"
#include "fighters/core/level.h"

namespace korvath {
namespace {

constexpr int kStripMargin = 16;

}  // namespace

Pose load_pose(const Arena& arena, std::string_view stem, const FrameRange& frames) {
  const auto find = [&](std::string_view ending, int last_frame) {
    fmt::memory_buffer name;
    fmt::format_to(fmt::appender(name), "{}_{}", stem, ending);
    return &arena.art({name.data(), name.size()}, last_frame);
  };
  // A last frame of -1 lets any frame count pass, since only the mask is taken from this sprite.
  return {{find("left", frames.end_frame), find("right", frames.end_frame)}, find("mask", -1)->mask, frames};
}

Body::Body(Team& of, Vec2 at, Color mask_color)
    : Instance(at, depths::kFighter),
      team(of),
      cha_var_direction(of.rules.first_facing),
      cha_var_mask_color_(mask_color) {}

void Body::draw(DrawList& list) const {
  list.sprite(*sprite, frame(), position, {.swap = team.costume});
  if (team.arena.game_debug) list.rectangle(box().area(), {.color = cha_var_mask_color_, .outline = true});
}

double Body::gap_to(Vec2 point) const {
  // Only x counts, as the point is moved to the body's own height. At a distance of 100 a mask 30
  // wide leaves a gap of 70; closer than one width the gap is 0.
  return std::max(scr_distance_to_target(position, {point.x, position.y}) - mask.width(), 0.0);
}

void Body::take_pose(const Pose& pose, Facing look) {
  sprite = pose.sprites[look];
  mask = pose.mask;
}

void Body::turn_to(Vec2 target) {
  if (const Instance* log = team.opponent().logs.first()) target = log->position;
  cha_var_direction = at_most(position.x, target.x) ? Facing::left : Facing::right;
}

void Body::move_across(const Bounds& bounds) {
  const int direction = sign_of(cha_attr_x_speed);
  Box here = box();
  for (int pixels = std::abs(cha_attr_x_speed); pixels > 0; --pixels) {
    const Box next = here.moved(direction, 0);
    // One that already shares a pixel with its obstacle passes through it, and out of the strip as well.
    const bool free = !bounds.obstacle || overlap(here, *bounds.obstacle);
    if (level::meets_wall(next)) {
      if (free) cha_attr_x_speed = 0;
      return;
    }
    // Without an obstacle `free` is true, and the strip isn't tested either. Stopping here keeps
    // the speed, unlike stopping at a wall.
    if (!free &&
        (overlap(next, *bounds.obstacle) || (bounds.strip && leaves_strip(*bounds.strip, direction))))
      return;
    here = next;
    position.x += direction;
  }
}

// A move back toward the strip is never refused.
bool Body::leaves_strip(const Rect& strip, int direction) const {
  // A mask 40 wide gives 20 + 16, so x is kept at least 36 inside either edge.
  const double margin = mask.width() / 2.0 + kStripMargin;
  const double next = position.x + direction;
  return direction < 0 ? is_below(next, strip.x + margin) : is_above(next, strip.right() - margin);
}

void Body::move_up_or_down(bool stopped_by_roofs) {
  const int direction = sign_of(cha_attr_y_speed);
  for (int pixels = std::abs(cha_attr_y_speed); pixels > 0; --pixels) {
    const Box next = box().moved(0, direction);
    if (stopped_by_roofs ? level::meets_floor_or_roof(next) : overlap(next, level::kFloor)) {
      cha_attr_y_speed = 0;
      return;
    }
    position.y += direction;
  }
}

void Body::test_ground() {
  const bool standing = level::stands_on_floor(box());
  cha_state.set(State::on_the_ground, standing);
  cha_state.set(State::in_the_air, !standing);
}

}  // namespace korvath
