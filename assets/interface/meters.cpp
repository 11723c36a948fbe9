/*
 * Registers the sprites for the player's status bars: one border with a portrait mount, and for
 * each entry of kMeters a frame and a two-frame strip. The strip's size is the frame's less the
 * inset on each side, so that it fits the trough paint_frame leaves.
 */
#include "interface/meters.h"

#include <fmt/core.h>

#include "interface/look.h"

namespace bake {
namespace {

constexpr int kFrameHeight = 14;
constexpr int kInset = 3;
constexpr int kFillHeight = kFrameHeight - 2 * kInset;

struct Meter {
  const char* name;
  int frame_width;
  Color low;   // at the empty end
  Color high;  // at the full end
  Color trail;
};

constexpr Meter kMeters[] = {{"health", 248, rgb(0x2fae4c), rgb(0xa4e23e), rgb(0xe2382c)},
                             {"chakra", 128, rgb(0x1c6be0), rgb(0x3fd0ff), rgb(0xd6ecff)},
                             {"stamina", 120, rgb(0xf08a1c), rgb(0xffd83f), rgb(0x9c3c1c)}};

void paint_frame(Canvas& canvas) {
  const double width = canvas.format().width;
  // Each shape lies one unit inside the last, which leaves one-unit lines of dark, gilt and dark
  // round the trough.
  fill(canvas, look::chamfered(0, 0, width, kFrameHeight, 2.6), look::kOutline);
  fill(canvas, look::chamfered(1, 1, width - 2, kFrameHeight - 2, 2), look::gilt(0, kFrameHeight));
  fill(canvas, look::chamfered(2, 2, width - 4, kFrameHeight - 4, 1), look::kOutline);
  fill(canvas, rectangle(kInset, kInset, width - 2 * kInset, kFillHeight),
       Ink::vertical(kInset, kInset + kFillHeight, rgb(0x11122a), rgb(0x2b3060)));
}

void paint_fill(Canvas& canvas, const Meter& meter) {
  const double width = canvas.format().width;
  wash(canvas, Ink::linear({}, {width, 0}, {{0, meter.low}, {1, meter.high}}));
  // Slanted stripes 4 units wide, one every 8. Starting at -4 puts the top of the first at 0 to 4,
  // so the pattern has no hole at the left end.
  for (double x = -4; x < width; x += 8) {
    fill(canvas, placed({{4, 0}, {8, 0}, {4, kFillHeight}, {0, kFillHeight}}, {x, 0}), faded(kWhite, 0.07));
  }
  // Above 3.5 the ink stays fully clear, so just the lower part darkens.
  wash(canvas, Ink::vertical(3.5, kFillHeight, faded(look::kLacquer, 0), faded(look::kLacquer, 0.42)));
  fill(canvas, rectangle(0, 0.5, width, 2.5), Ink::vertical(0, 4, faded(kWhite, 0.7), faded(kWhite, 0.1)));
}

void paint_trail(Canvas& canvas, const Meter& meter) {
  wash(canvas, Ink::vertical(0, kFillHeight, meter.trail, mix(meter.trail, look::kOutline, 0.35)));
}

// The portrait covers the first 48 units each way, and the bars begin at (49, 16).
void paint_border(Canvas& canvas, int) {
  const Path wing = loop({{44, 3},
                          {44, 3},
                          {66, 4},
                          {84, 11},
                          {112, 14},
                          {150, 16},
                          {150, 16},
                          {150, 40},
                          {150, 40},
                          {120, 46},
                          {76, 47},
                          {60, 51},
                          {44, 51},
                          {44, 51}});
  fill(canvas, rectangle(49, 28, 245, 5), look::kOutline);  // between the bars
  // Painted before the mount, which reaches x 49 and so overlaps the wing's left end at 44.
  look::paint_plate(canvas, wing, look::kLacquer, 0.9);
  for (int i = 0; i < 3; ++i) {
    // The studs shrink to the right: sizes 2.8, 2.2 and 1.6 at x 57, 64.5 and 72.
    const double size = 2.8 - 0.6 * i;
    look::paint_inlay(canvas, {look::lozenge({57.0 + 7.5 * i, 10.0 + 0.7 * i}, size, size)}, 0.5,
                      look::gilt(7, 14));
  }
  // Starts 4 units above the sprite, so its top rim is cut off.
  const Path mount{{1, -4}, {49, -4}, {49, 46}, {46, 49}, {1, 49}};
  look::paint_plate(canvas, mount, rgb(0x4f6cb4), 1.2);
  glow(canvas, {25, 22}, 23, 25, rgb(0xc4dcff, 0.8));
}

}  // namespace

void add_meters(Atlas& atlas) {
  atlas.add_sprite({.name = "spr_default_border", .format = {296, 54}}, paint_border);
  for (const Meter& meter : kMeters) {
    const std::string name = fmt::format("spr_default_{}", meter.name);
    atlas.add_sprite({.name = name + "_bar", .format = {meter.frame_width, kFrameHeight}},
                     [](Canvas& canvas, int) { paint_frame(canvas); });
    // For health the strip is 248 - 6 = 242 by 8. Frame 0 is the fill, frame 1 the trail.
    atlas.add_sprite(
        {.name = name, .format = {meter.frame_width - 2 * kInset, kFillHeight}, .frames = 2},
        [&](Canvas& canvas, int frame) { (frame == 0 ? paint_fill : paint_trail)(canvas, meter); });
  }
}

}  // namespace bake
