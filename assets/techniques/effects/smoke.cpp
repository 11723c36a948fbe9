// Smoke and dust.

#include "paint/brush.h"
#include "techniques/brushes/clouds.h"
#include "techniques/brushes/motifs.h"
#include "techniques/effects/effects.h"

namespace bake {
namespace {

constexpr CloudTones kSmoke{rgb(0x606c94, 0.8), rgb(0xa8b4d0), rgb(0xdde3f0), kWhite};
constexpr CloudTones kSoot{rgb(0x140c10, 0.6), rgb(0x20181c), rgb(0x342a2c), rgb(0x4c3e3c)};
constexpr CloudTones kDust{rgb(0x70583c, 0.85), rgb(0xb49c80), rgb(0xece0c8), rgb(0xfffaec)};

// A fighter's own box: a puff made at a fighter's feet touches the floor just when the fighter does.
constexpr Mask kPuffMask{-16, -64, 15, -1};

// Clumps of billows, which drift apart and shrink as the puff thins. Clones come and go in the middle of a
// combo, so a puff is dense only for a moment.
Cloud puff(Point centre, double size, double thinning) {
  constexpr Billow kClumps[] = {{{-7, -25}, 15}, {{14, -17}, 13}, {{-20, -6}, 13}, {{20, 4}, 14},
                                {{-15, 15}, 15}, {{8, 21}, 14},   {{-2, -6}, 18},  {{3, 6}, 13}};
  Cloud cloud{.seed = 9};
  std::uint32_t seed = 60;
  for (const auto& [offset, radius] : kClumps) {
    const bool middle = length(offset) < 10;
    const double shrunk = 1 - thinning * (middle ? 1.3 : 0.75);
    const Cloud clump = wisp(centre + offset * size, radius * std::min(size, 1.05) * shrunk * 1.25, ++seed);
    if (shrunk > 0.3) cloud.billows.insert(cloud.billows.end(), clump.billows.begin(), clump.billows.end());
  }
  return cloud;
}

// Billows that roll away from `source` to both sides along the floor, and heap up at the far end.
Cloud skirt(Point source, double reach, double height, double thinning) {
  // In parts of the reach and of the height.
  constexpr Billow kRoll[] = {{{0.86, 0.72}, 0.3}, {{0.66, 0.42}, 0.34}, {{0.98, 0.36}, 0.36},
                              {{0.8, 0.2}, 0.26},  {{0.5, 0.2}, 0.24},   {{0.36, 0.12}, 0.16},
                              {{0.25, 0.07}, 0.1}};
  Random random(6);
  Cloud cloud{.seed = 3, .thinning = thinning, .source = source + Point{0, reach * 0.6}};
  for (const double side : {-1, 1}) {
    for (const auto& [centre, radius] : kRoll) {
      const Point offset{side * reach * centre.x, -height * centre.y * (1 + 0.3 * thinning)};
      cloud.billows.push_back({source + offset, height * radius * random.between(0.85, 1.15)});
    }
  }
  return cloud;
}

void pop_lines(Canvas& canvas, Point centre) {
  for (int i = 0; i < 9; ++i) {
    const double angle = kUp + (i - 4) * 0.52;
    const Point tip = centre + polar(angle, i % 2 == 0 ? 40 : 31);
    fill(canvas, tapered({centre, tip}, 7, 0), kWhite);
  }
}

void ground_smoke(Canvas& canvas, int frame) {
  constexpr double kSizes[] = {0.55, 0.82, 1, 1.12, 1.2};
  constexpr double kThinning[] = {0, 0.12, 0.5, 0.72, 0.88};
  const Point centre{0, -29.0 - 4 * frame};
  if (frame == 0) pop_lines(canvas, centre);
  paint_cloud(canvas, puff(centre, kSizes[frame], kThinning[frame]), kSmoke);
  paint_cloud(canvas, skirt({0, 1}, 20 + 10 * std::sqrt(frame), 13, kThinning[frame]), kSmoke);
}

void air_smoke(Canvas& canvas, int frame) {
  constexpr double kSizes[] = {0.6, 0.88, 1.1};
  constexpr double kThinning[] = {0, 0.3, 0.72};
  constexpr Point kCentre{0, -26};
  if (frame == 0) pop_lines(canvas, kCentre);
  paint_cloud(canvas, puff(kCentre, kSizes[frame], kThinning[frame]), kSmoke);
}

// Dozens overlap and turn every way, so they have no strong outline.
Atlas::Painter drifting(const CloudTones& tones, double radius, double opacity) {
  return [=](Canvas& canvas, int frame) {
    const Cloud cloud = wisp({}, radius * (1 - 0.12 * frame), 20 + frame);
    layer(canvas, 0, opacity, [&](Canvas& sheet) { paint_cloud(sheet, cloud, tones); });
  };
}

// Eight start from one point and hardly move, so each frame brings its own place in the trail.
void run_dust(Canvas& canvas, int frame) {
  constexpr Billow kTrail[] = {{{-2, 5}, 4},    {{-8, 3.5}, 6},   {{-15, 1.5}, 8},
                               {{-23, 2}, 6.5}, {{-20, -5}, 4.6}, {{-29, -1}, 3.6}};
  paint_cloud(canvas, wisp(kTrail[frame].centre, kTrail[frame].radius, 40 + frame), kDust);
}

void kicked_grit(Canvas& canvas, Point source, double reach, double age) {
  Random random(8);
  for (int i = 0; i < 10; ++i) {
    const double angle = kUp + (i % 2 == 0 ? 1 : -1) * random.between(0.6, 1.2);
    const Point flight = polar(angle, reach * random.between(0.5, 1));
    const Point place = source + flight * (0.5 + 0.6 * age) + Point{0, 8 * age * age};
    fill(canvas, circle(place, random.between(0.6, 1.2)), i % 3 == 0 ? kDust.edge : kDust.light);
  }
}

// `feet` is where the fighter is, seen from the place at which the game puts the dust.
Atlas::Painter ground_dust(Point feet, int frames, double reach, double height) {
  return [=](Canvas& canvas, int frame) {
    const double age = static_cast<double>(frame) / (frames - 1);
    const double grown = 0.55 + 0.45 * std::sqrt(age);
    paint_cloud(canvas, skirt(feet, reach * grown, height * grown, std::max(1.5 * age - 0.6, 0.0)), kDust);
    kicked_grit(canvas, feet, reach, age);
  };
}

}  // namespace

Pictures smoke_pictures() {
  constexpr Format kPuff = reaching(56, 96, 56, 24);
  return {
      {"spr_sfx_smoke_ground", 492, 5, kPuff, ground_smoke, {{{-18, 0}}}, {}, kPuffMask},
      {"spr_sfx_smoke_air", 493, 3, kPuff, air_smoke, {{{-10, -20}}}, {}, kPuffMask},
      {"spr_sfx_smoke_particles",
       {},
       5,
       around(14),
       drifting({faded(kSmoke.shade, 0.5), kSmoke.shade, kSmoke.base, kSmoke.light}, 5.5, 0.75),
       {{{24, -50}}}},
      {"spr_sfx_explosion_black_smoke_particles", {}, 5, around(18), drifting(kSoot, 12, 0.8), {{{28, -50}}}},
      {"spr_sfx_ground_dust_run_effect", 503, 6, reaching(38, 14, 6, 14), run_dust, {{{0, -8}}, true}},
      {"spr_sfx_ground_dust_jump_effect",
       504,
       4,
       reaching(12, 20, 88, 24),
       ground_dust({38, 17}, 4, 34, 19),
       {{{-38, -16}}, true}},
      {"spr_sfx_ground_dust_knock_down_effect",
       505,
       6,
       reaching(30, 50, 118, 10),
       ground_dust({44, 1}, 6, 54, 29),
       {{{-44, 0}}, true}},
  };
}

}  // namespace bake
