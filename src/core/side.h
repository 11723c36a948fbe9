#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korvath {

enum class Side : std::uint8_t { player, enemy };

inline constexpr std::array kSides{Side::player, Side::enemy};

constexpr Side opposite(Side side) {
  return side == Side::player ? Side::enemy : Side::player;
}

constexpr std::string_view to_string(Side side) {
  return side == Side::player ? "player" : "enemy";
}

template <class T>
struct BySide {
  T player;
  T enemy;

  constexpr T& operator[](Side side) { return side == Side::player ? player : enemy; }
  constexpr const T& operator[](Side side) const { return side == Side::player ? player : enemy; }
};

// For rules that hold on some sides only.
using Sides = BySide<bool>;
inline constexpr Sides kBothSides{true, true};
inline constexpr Sides kPlayerOnly{true, false};
inline constexpr Sides kEnemyOnly{false, true};

// Named for where a fighter stands, not for where it looks: "left" of its target it looks toward growing x.
enum class Facing : std::int8_t { left = 1, right = -1 };

constexpr int sign_of(Facing facing) {
  return static_cast<int>(facing);
}

constexpr std::string_view to_string(Facing facing) {
  return facing == Facing::left ? "left" : "right";
}

template <class T>
struct ByFacing {
  T left{};
  T right{};

  constexpr const T& operator[](Facing facing) const { return facing == Facing::left ? left : right; }
};

}  // namespace korvath
