#pragma once

#include "paint/ramp.h"

// Shadows lean to blue and lights to yellow; nothing is as dark as a fighter's outline.
namespace bake::training_field {

constexpr Color kAir = rgb(0xc4dde4);
constexpr Color kShadow = rgb(0x1f4452);
constexpr Color kSunlight = rgb(0xfff3c4);

constexpr Ramp kLeaves{0x16323c, 0x1f4c48, 0x35704c, 0x62994f, 0xa3c25c, 0xe0e68e};
constexpr Ramp kBlossom{0x583a62, 0x8e5480, 0xc9789c, 0xeea5b8, 0xfcd2d6, 0xfff3ec};
constexpr Ramp kGrass{0x24484a, 0x3c6c4c, 0x659451, 0x97b65d, 0xc8d47c, 0xeeecaa};
constexpr Ramp kEarth{0x4c4248, 0x7d6a5c, 0xb09a76, 0xd3bf92, 0xeee0b4};
constexpr Ramp kWood{0x26222f, 0x453639, 0x6e5345, 0xa07e58, 0xd6b880};
constexpr Ramp kStone{0x1e2a38, 0x3a4a56, 0x66767a, 0x9ca59a, 0xd8d6bc};
constexpr Ramp kStraw{0x54432f, 0x917443, 0xc7a962, 0xeedc9c};

}  // namespace bake::training_field
