/*
 * Sets the frames of some sprites out in rows with their feet on a common floor line, and draws
 * that arrangement twice, plain and in the second costume. lay_out only works out positions, so
 * both sheets match. Its cells point at images inside the atlas, which must outlive the layout.
 */
#include "fighters/contact_sheet.h"

#include <algorithm>

#include "paint/brush.h"
#include "paint/sheet.h"

namespace bake::fighters {
namespace {

constexpr int kSheetWidth = 1400;
constexpr int kRowHeight = 220;
constexpr int kFloorLine = 200;  // from the top of a row
constexpr int kFrameGap = 6;
constexpr int kStripGap = 36;

struct Cell {
  const Image* image = nullptr;
  int x = 0;
  int y = 0;
};

struct Caption {
  std::string text;
  int x = 0;
  int y = 0;
};

struct Layout {
  std::vector<Cell> cells;
  std::vector<Caption> captions;
  int height = 0;
};

// Counts a gap after every frame, the last one too, just as lay_out advances.
int strip_width(const SpriteArt& sprite) {
  int width = 0;
  for (const Cutout& frame : sprite.frames) width += frame.image.width() + kFrameGap;
  return width;
}

Layout lay_out(const Atlas& atlas, const std::vector<Strip>& strips) {
  Layout layout;
  int x = kFrameGap;
  int top = 0;
  const auto make_room = [&](int width) {
    // An empty row is never left, however wide the strip. A strip wider than the sheet starts
    // there and is broken between frames instead.
    if (x + width <= kSheetWidth || x == kFrameGap) return;
    x = kFrameGap;
    top += kRowHeight;
  };
  for (const Strip& strip : strips) {
    const SpriteArt& sprite = atlas.sprite(strip.sprite);
    const Format& format = sprite.info.format;
    // In texels from the top of the uncut picture: 108 units at density 2 make 216. A picture
    // whose origin is at the top stands on its bottom edge.
    const int floor = (format.origin_y > 0 ? format.origin_y : format.height) * format.density;
    make_room(strip_width(sprite));
    // Comes after make_room, which may have moved x and top to a new row.
    layout.captions.push_back({strip.caption, x, top + kRowHeight - kFrameGap});
    for (const Cutout& frame : sprite.frames) {
      make_room(frame.image.width());
      // Adding offset_y restores the margin that was cut off: with a floor of 216 and an offset of
      // 40 the frame starts 24 below the top of the row.
      layout.cells.push_back({&frame.image, x, top + kFloorLine + frame.offset_y - floor});
      x += frame.image.width() + kFrameGap;
    }
    x += kStripGap;
  }
  // At least one row, even without strips.
  layout.height = top + kRowHeight;
  return layout;
}

Image paint_sheet(const Layout& layout, const std::function<Image(const Image&)>& dress) {
  Canvas canvas({.width = kSheetWidth, .height = layout.height, .density = 1});
  wash(canvas, rgb(0x8fa1a8));
  // Bands 20 high at 200, 420 and so on, one to a row.
  for (int y = kFloorLine; y < layout.height; y += kRowHeight) {
    fill(canvas, rectangle(0, y, kSheetWidth, kRowHeight - kFloorLine), rgb(0x5c696b));
  }
  for (const auto& [image, x, y] : layout.cells) draw_image(canvas, dress(*image), {1.0 * x, 1.0 * y}, 1);
  for (const auto& [text, x, y] : layout.captions) write_caption(canvas, text, {1.0 * x, 1.0 * y}, 12);
  return canvas.image();
}

}  // namespace

void write_contact_sheets(const Atlas& atlas, const std::string& name, const std::vector<Strip>& strips,
                          const Palette& palette) {
  const Layout layout = lay_out(atlas, strips);
  atlas.write_sheet(name, paint_sheet(layout, std::identity{}));
  atlas.write_sheet(name + "_second", paint_sheet(layout, [&](const Image& image) {
                      return palette.in_second_costume(image);
                    }));
}

}  // namespace bake::fighters
