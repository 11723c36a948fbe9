#pragma once

#include "techniques/brushes/energy.h"

namespace bake {

// Veyl's techniques are drawn at 0.8 and then added in full, which makes them 1.8 times as bright.
constexpr Element drawn_twice(Element seen) {
  for (Color* color : {&seen.rim, &seen.body, &seen.light, &seen.core, &seen.halo}) {
    *color = mix(faded(kBlack, color->a), *color, 1 / 1.8);
  }
  return seen;
}

constexpr Element with_halo(Element element, double radius) {
  element.halo_radius = radius;
  return element;
}

// Half of the scenery shines through these three, so only a very dark rim shows against the day.
constexpr Element kWind{rgb(0x001c48), rgb(0x0468a0), rgb(0x48b8d0), rgb(0xe8f8ff), rgb(0x003c80), 2.5};
constexpr Element kEarth{rgb(0x180800), rgb(0x884400), rgb(0xe8a414), rgb(0xfff4c0), rgb(0x401c00), 2.5};
constexpr Element kHealing{rgb(0x002c14), rgb(0x188030), rgb(0x70c858), rgb(0xe8ffd0), rgb(0x086828)};

constexpr Element kFire{rgb(0xb81c00), rgb(0xff6c00), rgb(0xffbc20), rgb(0xfff8c8), rgb(0xff4800, 0.8)};
constexpr Element kLightning{rgb(0x4410b8), rgb(0x8444ff), rgb(0xc8a4ff), kWhite, rgb(0x7028ff, 1), 2};
constexpr Element kChakra{rgb(0x1858e0), rgb(0x38a8ff), rgb(0xa0e4ff), kWhite, rgb(0x2c84ff, 0.9), 2};

}  // namespace bake
