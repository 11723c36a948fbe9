#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/atlas.h"
#include "paint/path.h"

namespace bake {

// How the game draws a picture: once plainly and once added, each at its own opacity.
struct Blend {
  double plain = 1;
  double added = 0;
};

constexpr Blend kHalfAndHalf{0.5, 0.5};
constexpr Blend kBlazing{0.8, 1};
constexpr Blend kAdded{0, 1};

// Where the game puts a picture. Only the contact sheets need to know.
struct Staging {
  // From the feet of a fighter who faces right, frame by frame; the last holds for the frames after it.
  Path places{{48, -40}};
  bool behind_fighter = false;
};

struct Picture {
  std::string name;
  std::optional<int> number;
  int frames = 1;
  Format format;
  Atlas::Painter paint;
  Staging staging;
  Blend blend;
  std::optional<Mask> mask;
};

using Pictures = std::vector<Picture>;

// A canvas that reaches this far from its origin. The packer trims what stays clear.
constexpr Format reaching(int left, int up, int right, int down, int density = 2) {
  return {left + right, up + down, left, up, density};
}

constexpr Format around(int radius, int density = 2) {
  return reaching(radius, radius, radius, radius, density);
}

// Throws if a frame is blank or cut off by the edge of its canvas.
void add_picture(Atlas& atlas, const Picture& picture);

}  // namespace bake
