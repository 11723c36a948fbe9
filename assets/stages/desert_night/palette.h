#pragma once

#include "paint/ramp.h"
#include "stages/scenery.h"

// Moonlight is kept bright enough for dark outlines to stand out; only fire is warm.
namespace bake::desert_night {

constexpr Color kAir = rgb(0x555ca0);
constexpr Color kShadow = rgb(0x181838);
constexpr Color kMoonlight = rgb(0xd4e2ff);
constexpr Color kFirelight = rgb(0xffa850);

constexpr Ramp kSand{0x22224c, 0x3c396c, 0x6a6090, 0xa090ae, 0xdccacc};
constexpr Ramp kRock{0x14163a, 0x23244e, 0x403866, 0x74608a, 0xb8a2b8};
constexpr Ramp kAshlar{0x15152e, 0x2e2e54, 0x54537e, 0x8684a8, 0xc6c4d8};

// The moon stands over the middle of the stage.
constexpr double moon_side(double x) {
  return x < kRoomWidth / 2.0 ? 1 : -1;
}

}  // namespace bake::desert_night
