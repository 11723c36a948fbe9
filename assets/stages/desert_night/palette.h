#pragma once

#include "paint/ramp.h"

// Moonlight is kept bright enough for dark outlines to stand out; only fire is warm.
namespace bake::desert_night {

constexpr Color kAir = rgb(0x6468a8);
constexpr Color kShadow = rgb(0x181838);
constexpr Color kMoonlight = rgb(0xd4e2ff);
constexpr Color kFirelight = rgb(0xffa850);

constexpr Ramp kSand{0x24244e, 0x3c3c72, 0x62609a, 0x948cb8, 0xcdc2d6};
constexpr Ramp kRock{0x191838, 0x2c2852, 0x4c406e, 0x7c6892, 0xbaa8c4};
constexpr Ramp kAshlar{0x15152e, 0x2e2e54, 0x54537e, 0x8684a8, 0xc6c4d8};

}  // namespace bake::desert_night
