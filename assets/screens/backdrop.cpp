/*
 * Paints the menu background as a tile that repeats both ways: overlapping rows of ringed waves,
 * then scattered maple leaves with gold flecks. The waves match at the edges because their colour
 * and random seed repeat with the tile, while the leaves are simply painted again one tile over.
 */
#include "screens/backdrop.h"

#include "interface/look.h"
#include "paint/ramp.h"
#include "paint/texture.h"

namespace bake {
namespace {

// The width must be a multiple of a wave's 96 units and the height an even number of rows, or the
// staggered pattern would break at the seams.
constexpr int kWidth = 768;
constexpr int kHeight = 640;
constexpr int kWaveRadius = 48;
constexpr int kRowHeight = 32;

// Swells that run across the tile's diagonals and meet themselves at its edges.
double swell(Point at) {
  const double u = at.x / kWidth * kTurn;
  const double v = at.y / kHeight * kTurn;
  // Whole multiples of u and v make the sum repeat across the tile. It stays within 0.75 of zero.
  return 0.5 * std::sin(u + v + 0.9 * std::sin(v - u)) + 0.25 * std::sin(2 * v - u + 1);
}

void paint_wave(Canvas& canvas, Point centre) {
  constexpr Ramp indigo{0x12152f, 0x1d2450, 0x2b3a70, 0x3f5a92};
  // Waves a whole tile apart get the same seed and so the same look: x = -48 and x = 720 both give
  // 720.
  const int x = (static_cast<int>(centre.x) + kWidth) % kWidth;
  const int y = (static_cast<int>(centre.y) + kHeight) % kHeight;
  Random random(x * 1000 + y);
  const double tone = 0.42 + 0.26 * swell(centre) + random.spread(0.04);
  // Where the swell is negative the chance is too, so gold appears only on the crests.
  const bool gilded = random.chance(0.3 * swell(centre));
  const Color line = gilded ? mix(indigo(tone), look::kGold, 0.36) : indigo(tone + 0.2);
  fill(canvas, circle(centre, kWaveRadius + 2.5), faded(look::kOutline, 0.22));
  fill(canvas, circle(centre, kWaveRadius), indigo(tone));
  for (int ring = 0; ring < 4; ++ring) {
    const double radius = kWaveRadius - 1 - 10.5 * ring;
    fill(canvas, circle(centre, radius), indigo(tone - 0.05 * ring));
    // With y pointing down, this arc passes over the top of the wave and a little beyond both
    // sides.
    fill(canvas, spindle(arc(centre, radius, kTurn * 0.46, kTurn * 1.04), ring == 0 ? 2.6 : 2), line);
  }
}

void paint_waves(Canvas& canvas) {
  // Going downwards, each row covers the lower part of the one above and leaves its upper arcs
  // showing. Starting and ending outside the tile brings in waves that reach over its edges.
  for (int row = -2; row <= kHeight / kRowHeight + 2; ++row) {
    for (int x = row % 2 ? -kWaveRadius : 0; x <= kWidth + kWaveRadius; x += 2 * kWaveRadius) {
      paint_wave(canvas, {1.0 * x, 1.0 * row * kRowHeight});
    }
  }
}

Path maple_leaf() {
  Path leaf{{0, 0.26}};
  for (int lobe = -2; lobe <= 2; ++lobe) {
    const double angle = lobe * 0.88 - kTurn / 4;
    // The middle lobe points up at full length; its neighbours reach 0.925 and the outer two 0.7.
    const double reach = 1 - 0.075 * lobe * lobe;
    leaf.insert(leaf.end(), {polar(angle - 0.44, 0.48 * reach), polar(angle - 0.29, 0.72 * reach),
                             polar(angle - 0.14, 0.78 * reach), polar(angle, reach),
                             polar(angle + 0.14, 0.78 * reach), polar(angle + 0.29, 0.72 * reach)});
  }
  leaf.push_back({0.26, 0.22});
  return leaf;
}

void paint_leaf(Canvas& canvas, Random& random, Point place) {
  constexpr Ramp autumn{0x5a2148, 0x96304a, 0xc0603f, 0xcf9a4c};
  const double size = random.between(14, 26);
  const double angle = random.unit() * kTurn;
  const double tone = random.between(0.1, 0.85);
  const Path leaf = stretched(maple_leaf(), random.between(0.65, 1), 1);
  // The offset is applied after the turn, so every shadow falls the same way.
  fill(canvas, placed(leaf, place + Point{4, 6}, size, angle), faded(look::kOutline, 0.35));
  fill(canvas, placed(leaf, place, size, angle),
       Ink::radial(place, size, {{0, autumn(tone + 0.2)}, {1, autumn(tone - 0.15)}}));
  stroke(canvas, placed(curve({{0, -0.7}, {0, 0.2}, {0.12, 0.7}}), place, size, angle), 0.9,
         autumn(tone + 0.3));
}

void paint_leaves(Canvas& canvas) {
  // Seeded afresh on each call, because wrapped repeats this function and the copies must agree.
  Random random(8);
  for (int i = 0; i < 13; ++i) {
    // A slanted lattice keeps the leaves apart; the jitter hides it.
    const Point cell{i * kWidth / 13.0, i * 5 % 13 * kHeight / 13.0};
    const Point place = cell + point_in_disc(random) * 50;
    paint_leaf(canvas, random, place);
    for (int fleck = 0; fleck < 7; ++fleck) {
      const Point at = place + point_in_disc(random) * 90;
      const double size = random.between(1, 2.6);
      fill(canvas, look::lozenge(at, size, size * 1.3), faded(look::kGold, 0.45));
    }
  }
}

}  // namespace

void add_menu_backdrop(Atlas& atlas) {
  atlas.add_sprite({.name = "bg_menu", .format = {kWidth, kHeight}}, [](Canvas& canvas, int) {
    paint_waves(canvas);
    // Nesting gives nine copies, so leaves cut off at an edge or corner continue on the opposite
    // side.
    wrapped(canvas, {kWidth, 0}, [&] { wrapped(canvas, {0, kHeight}, [&] { paint_leaves(canvas); }); });
  });
}

}  // namespace bake
