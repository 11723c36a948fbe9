/*
 * Paints a cloaked figure in a straw hat, with a glowing question mark before it, as two idle
 * loops. Each frame number becomes a phase, and the hem, the scarf, the breathing and the glow are
 * all worked out from it, so they keep step and the last frame leads back to the first. The body
 * is painted from back to front under a possible mirroring, which is undone before the question
 * mark is drawn.
 */
#include "screens/stranger.h"

#include "interface/look.h"
#include "interface/typeface.h"

namespace bake {
namespace {

constexpr int kFrames = 8;
constexpr Format kFormat{72, 80, 36, 76};
constexpr Color kCloak = rgb(0x37305e);
constexpr Color kCloakShade = rgb(0x221c40);
constexpr Color kCloakLight = rgb(0x5c5596);
constexpr Color kStraw = rgb(0xc9a35c);
constexpr Color kStrawShade = rgb(0x8a6436);
constexpr double kLine = 0.8;

// The figure faces right, and the wind blows from there. `phase` runs once round in a loop.
void paint_legs(Canvas& canvas) {
  for (const double x : {-7.0, 6.0}) {
    look::paint_inlay(
        canvas, {placed({{-3, -16}, {3, -16}, {2, -4}, {6.5, -1.8}, {6.5, -0.8}, {-2.4, -0.8}}, {x, 0})},
        kLine, kCloakShade);
    for (const double y : {-5.5, -8.0}) stroke(canvas, {{x - 2, y}, {x + 1.8, y - 1}}, 0.9, kCloakLight);
  }
}

void paint_cloak(Canvas& canvas, double phase, double breath) {
  // Swings a point round a small circle that has no radius at x = 18 and widens to the left: at x
  // = -22 it is 40 * 0.045 = 1.8 units. The x in the angle makes neighbours lag, so a wave runs
  // along the cloth.
  const auto hem = [&](double x, double y) {
    return Point{x, y} + polar(phase + x * 0.22, (18 - x) * 0.045);
  };
  Path cloak = curve({hem(-25, -15),
                      hem(-17, -30),
                      {-12, -46 + breath},
                      {-4, -53 + breath},
                      {6, -52 + breath},
                      {12, -45 + breath},
                      {14, -28},
                      hem(16, -12)});
  // Added after the curve is made, so the ragged lower edge keeps its sharp corners.
  cloak.insert(cloak.end(), {hem(10, -14), hem(6, -9), hem(0, -13), hem(-6, -9), hem(-10, -14), hem(-18, -10),
                             hem(-18, -16)});
  look::paint_inlay(canvas, {cloak}, kLine, kCloak);
  const Saved saved(canvas);
  // The folds run down past the notches of the hem and would otherwise show below the cloth.
  clip(canvas, cloak);
  fill(canvas, tapered(curve({{-10, -50}, hem(-15, -30), hem(-22, -10)}), 7, 11), kCloakShade);
  fill(canvas, tapered(curve({{-5, -40}, hem(-7, -26), hem(-10, -11)}), 0, 4), kCloakShade);
  fill(canvas, tapered(curve({{8, -36}, hem(9, -24), hem(10, -11)}), 0, 3), kCloakShade);
  fill(canvas, spindle(curve({{7, -51}, {11, -43}, {13, -28}, hem(15, -12)}), 3), kCloakLight);
}

void paint_head(Canvas& canvas, double phase, double breath) {
  const Saved saved(canvas);
  // The shoulders rise by the same breath, so the head does not part from them.
  cairo_translate(canvas.cairo(), 1, breath);
  // The swing is multiplied by t, so the scarf holds still where it is tied and its tip moves 3
  // units up and down.
  const Path tail = sampled(12, [&](double t) {
    return Point{-5 - 24 * t, -51 + 3 * t + 3 * t * std::sin(phase - 6 * t)};
  });
  look::paint_inlay(canvas, {ellipse({0, -57}, 7, 7)}, kLine, look::kOutline);
  look::paint_inlay(canvas, {tapered(tail, 5, 1), tapered(curve({{-8, -52}, {1, -49.5}, {9, -51}}), 6, 4.5)},
                    kLine, kCloakLight);
  fill(canvas, {{-1, -57.6}, {2.4, -56.4}, {-0.2, -55.6}}, look::kPaleGold);
  fill(canvas, {{6.6, -57.6}, {4, -56.4}, {6.2, -55.6}}, look::kPaleGold);
  look::paint_inlay(canvas, {{{-19, -60.5}, {0, -71}, {19, -58.5}, {0, -59.2}}}, kLine, kStraw);
  fill(canvas, {{-19, -60.5}, {0, -71}, {-5, -59.5}}, kStrawShade);
  for (const double x : {2.0, 8.0, 13.0}) stroke(canvas, {{0, -70}, {x, -59.5}}, 0.4, kStrawShade);
}

void paint_stranger(Canvas& canvas, int frame, double facing, const Letter& question_mark) {
  // Frame 2 of 8 is a quarter turn, and frame 8 would equal frame 0.
  const double phase = kTurn * frame / kFrames;
  const double breath = 0.6 * std::sin(phase);
  {
    const Saved saved(canvas);
    cairo_scale(canvas.cairo(), facing, 1);
    paint_legs(canvas);
    paint_cloak(canvas, phase, breath);
    paint_head(canvas, phase, breath);
  }
  constexpr double kSize = 29;
  // Steps back by half the letter's advance to centre it on x = 1 or -1, a little to the side the
  // figure faces.
  const Point pen{facing - question_mark.advance * kSize / 2, -19 + breath};
  glow(canvas, {facing, -31}, 14, 18, faded(look::kGold, 0.4 + 0.2 * std::sin(phase)));
  draw_letter(canvas, question_mark, pen, {kSize, kSize}, 2.2, look::kOutline);
  draw_letter(canvas, question_mark, pen, {kSize, kSize}, 0.6,
              Ink::vertical(-42, -18, look::kIvory, look::kGold));
}

}  // namespace

void add_stranger(Atlas& atlas) {
  const Letter question_mark = Typeface(Family::button).letter(U'?');
  // Painted twice, because a mirror would turn the question mark round.
  const auto add = [&](const char* name, double facing) {
    // The painter holds its captures by reference, so the frames must be painted before `add`
    // returns.
    atlas.add_sprite({.name = name, .format = kFormat, .frames = kFrames}, [&](Canvas& canvas, int frame) {
      paint_stranger(canvas, frame, facing, question_mark);
    });
  };
  // The names do not give the direction of the gaze: the sprite ending in "left" looks right, and
  // the other looks left.
  add("spr_random_default_idle_left", 1);
  add("spr_random_default_idle_right", -1);
}

}  // namespace bake
