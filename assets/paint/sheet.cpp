/*
 * The contact sheet is made in two passes: lay_out gives every frame a box in rows, then the
 * canvas is sized to fit the boxes and painted. Sprites in a scene go through draw_sprite instead,
 * which works in units rather than texels.
 */
#include "paint/sheet.h"

#include <algorithm>

#include "paint/brush.h"

namespace bake {
namespace {

constexpr int kGap = 6;
constexpr int kCaptionHeight = 14;
constexpr int kLetterWidth = 6;

struct Cell {
  // Points into the atlas, which has to outlive the cell and keep its sprites in place.
  const SpriteArt* sprite = nullptr;
  int frame = 0;
  TexelRect box;
};

std::vector<Cell> lay_out(const Atlas& atlas, int sheet_width) {
  std::vector<Cell> cells;
  int x = kGap;
  int y = kGap + kCaptionHeight;
  int bottom = y;
  for (const SpriteArt& sprite : atlas.sprites()) {
    const Format& format = sprite.info.format;
    const int width = format.width * format.density;
    const int frames = static_cast<int>(sprite.frames.size());
    const int caption_width = static_cast<int>(sprite.info.name.size()) * kLetterWidth;
    for (int frame = 0; frame < frames; ++frame) {
      // The first test lets a frame wider than the sheet stand at the start of a row instead of
      // leaving an empty row before it.
      if (x > kGap && x + width > sheet_width) {
        x = kGap;
        y = bottom + kGap + kCaptionHeight;
      }
      cells.push_back({&sprite, frame, {x, y, width, format.height * format.density}});
      bottom = std::max(bottom, y + cells.back().box.height);
      // The frames share the caption's width so that it doesn't run into the next sprite. A
      // ten-letter name takes 60 texels, so three frames 16 wide advance by 20 each, plus the gap.
      x += std::max(width, caption_width / frames) + kGap;
    }
  }
  return cells;
}

}  // namespace

void write_caption(Canvas& canvas, const std::string& text, Point place, double size) {
  cairo_t* cairo = canvas.cairo();
  // Cairo keeps its own reference to the pattern, so the temporary Ink may go.
  cairo_set_source(cairo, Ink(kWhite).pattern());
  cairo_set_font_size(cairo, size);
  cairo_move_to(cairo, place.x, place.y);
  cairo_show_text(cairo, text.c_str());
  // Showing text leaves a current point behind, which would otherwise carry over into the next
  // path.
  cairo_new_path(cairo);
}

void draw_sprite(Canvas& canvas, const SpriteArt& sprite, int frame, Point place, double opacity) {
  const Format& format = sprite.info.format;
  const Cutout& cutout = sprite.frames.at(frame);
  const double density = format.density;
  // With density 2, an offset of 10 texels and an origin at 8, the image starts 3 units before
  // `place`.
  const Point corner{cutout.offset_x / density - format.origin_x,
                     cutout.offset_y / density - format.origin_y};
  draw_image(canvas, cutout.image, place + corner, density, opacity);
}

Image contact_sheet(const Atlas& atlas, Color background, int width) {
  const std::vector<Cell> cells = lay_out(atlas, width);
  int height = kGap;
  for (const Cell& cell : cells) height = std::max(height, cell.box.y + cell.box.height + kGap);

  Canvas canvas({.width = width, .height = height, .density = 1});
  wash(canvas, background);
  for (const auto& [sprite, frame, box] : cells) {
    const Cutout& cutout = sprite->frames[frame];
    const Point corner{static_cast<double>(box.x), static_cast<double>(box.y)};
    // Shows the full format, of which the cutout may fill only a part.
    fill(canvas, rectangle(box.x, box.y, box.width, box.height), faded(kBlack, 0.12));
    draw_image(canvas, cutout.image, corner + Point{1.0 * cutout.offset_x, 1.0 * cutout.offset_y}, 1);
    if (frame == 0) write_caption(canvas, sprite->info.name, corner - Point{0, 3}, 10);
  }
  return canvas.image();
}

}  // namespace bake
