#pragma once

#include "engine/geometry.h"

// The solid parts of the stage room. They reach far beyond it, so that nothing can get round them.
namespace korvath::level {

inline constexpr Vec2 kSize{1024, 576};

inline constexpr Box kFloor{-1024, 512, 2047, 1023};
inline constexpr Box kRoof{-1024, -512, 2047, -1};
inline constexpr Box kLeftWall{-1024, -512, 15, 1023};
inline constexpr Box kRightWall{1008, -512, 2047, 1023};

constexpr bool stands_on_floor(const Box& box) {
  return overlap(box.moved(0, 1), kFloor);
}

constexpr bool meets_floor_or_roof(const Box& box) {
  return overlap(box, kFloor) || overlap(box, kRoof);
}

constexpr bool meets_wall(const Box& box) {
  return overlap(box, kLeftWall) || overlap(box, kRightWall);
}

inline double distance_to_wall(const Box& box) {
  return std::min(distance(box, kLeftWall), distance(box, kRightWall));
}

// The nearest x at which a mask lies between the walls.
constexpr double between_walls(double x, const Box& mask) {
  return std::clamp<double>(x, kLeftWall.right + 1 - mask.left, kRightWall.left - 1 - mask.right);
}

// One step of a loose thing's fall. While it is held it stays where it is, and its speed starts over.
inline void drop(Vec2& position, const Box& mask, int& speed, bool held) {
  for (int pixels = speed; pixels > 0 && speed > 0; --pixels) {
    if (held || meets_floor_or_roof(mask.at(position).moved(0, 1))) {
      speed = 0;
    } else {
      position.y += 1;
    }
  }
  if (!stands_on_floor(mask.at(position)) && position.y < kFloor.top) ++speed;
}

}  // namespace korvath::level
