#pragma once

#include <optional>

#include "core/side.h"
#include "engine/geometry.h"
#include "fighters/core/sounds.h"

namespace korvath {

// Where a hitbox stands, from its attacker. The far corner is the near one plus the size, and is included.
struct Reach {
  ByFacing<Vec2> corner;
  Vec2 size;

  Box from(Vec2 attacker, Facing facing) const {
    return Box{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}.at(attacker + corner[facing]);
  }
};

// A reach given for the facing "left", with its mirror image for the other.
constexpr Reach mirrored(Vec2 corner, Vec2 size) {
  return {{corner, {-(corner.x + size.x + 1), corner.y}}, size};
}

struct KnockBack {
  static constexpr int kTime = 8;

  int x_speed = 0;
  int y_speed = 0;

  // In the tables the x speed counts the way the attacker looks.
  constexpr KnockBack toward(Facing facing) const { return {x_speed * sign_of(facing), y_speed}; }
};

inline constexpr KnockBack kLaunch{16, -1};
inline constexpr KnockBack kShove{2, -1};

// What a hitbox does to whoever it meets.
struct Blow {
  Box box;
  double damage = 0;
  std::optional<KnockBack> knock_back;  // without one, the victim is stunned where it is
  const Sound* hit_sound = nullptr;
};

}  // namespace korvath
