/*
 * Renders a contact sheet through cairo. Each picture gets one window that holds the dummy and all
 * its frames, lay_out sets the frames as cells in rows, and preview_sheet sizes a canvas to fit
 * and paints each cell once per backdrop, one below the other. The pictures must already be in the
 * atlas with all their frames. The cells point into the caller's list, so it must stay unchanged
 * until the sheet is done.
 */
#include "techniques/preview.h"

#include "paint/brush.h"
#include "paint/sheet.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 960;
constexpr double kCaptionHeight = 8;

struct Backdrop {
  Color sky;
  Color horizon;
  Color ground;
};

constexpr Backdrop kBackdrops[] = {{rgb(0xa8d0e0), rgb(0x98bc60), rgb(0xd4bc8c)},
                                   {rgb(0x202c68), rgb(0x686090), rgb(0x706890)}};

// What a cell shows, measured from the fighter's feet.
struct Window {
  double left = -14;
  double top = -72;
  double right = 14;
  double bottom = 6;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

struct Cell {
  const Picture* picture;
  int frame;
  Window window;
  Point corner;
};

// Needs at least one place. With a single one, frame 3 takes min(3, 0) and gets entry 0.
Point place_of(const Picture& picture, int frame) {
  const Path& places = picture.staging.places;
  return places[std::min<std::size_t>(frame, places.size() - 1)];
}

// The frames share one window, so the dummy stands still from cell to cell. It only grows from the
// defaults: with a place at x 48, an origin of 20 and a density of 2, a cutout 40 texels wide at
// offset 10 spans 33 to 53, which moves the right edge from 14 to 53.
Window window_for(const Picture& picture, const SpriteArt& sprite) {
  const Format& format = picture.format;
  const auto units = [&](int texels) { return texels / format.density; };
  Window window;
  for (int frame = 0; frame < picture.frames; ++frame) {
    const Cutout& cutout = sprite.frames[frame];
    const Point place = place_of(picture, frame);
    const double left = place.x + units(cutout.offset_x) - format.origin_x;
    const double top = place.y + units(cutout.offset_y) - format.origin_y;
    window = {std::min(window.left, left), std::min(window.top, top),
              std::max(window.right, left + units(cutout.image.width())),
              std::max(window.bottom, top + units(cutout.image.height()))};
  }
  return window;
}

std::vector<Cell> lay_out(const Atlas& atlas, const Pictures& pictures) {
  std::vector<Cell> cells;
  Point pen{0, kCaptionHeight};
  double bottom = 0;
  for (const Picture& picture : pictures) {
    const Window window = window_for(picture, atlas.sprite(picture.name));
    for (int frame = 0; frame < picture.frames; ++frame) {
      // Since bottom never shrinks, a new row clears the tallest cell so far. With default windows
      // of 28 by 78, a row holds 33 cells and the second starts at 8 + 2 * 78 + 8 = 172.
      if (pen.x + window.width() > kSheetWidth) pen = {0, bottom + kCaptionHeight};
      cells.push_back({&picture, frame, window, pen});
      bottom = std::max(bottom, pen.y + window.height() * std::size(kBackdrops));
      pen.x += window.width() + 1;
    }
  }
  return cells;
}

void draw_dummy(Canvas& canvas) {
  constexpr Color kCloth = rgb(0x5c5460);
  fill(canvas, circle({1, -61}, 7), rgb(0xc89c78));
  stroke(canvas, {{0, -47}, {0, -32}}, 15, kCloth);
  stroke(canvas, {{-10, -3}, {-6, -17}, {0, -31}, {8, -18}, {9, -3}}, 6, kCloth);
}

// At 0.5 and 0.5, an opaque texel ends as its full colour plus half of what was behind it, up to
// the channel's maximum.
void draw_as_in_game(Canvas& canvas, const Cell& cell, const SpriteArt& sprite) {
  const Saved saved(canvas);
  const Point place = place_of(*cell.picture, cell.frame);
  draw_sprite(canvas, sprite, cell.frame, place, cell.picture->blend.plain);
  cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_ADD);
  draw_sprite(canvas, sprite, cell.frame, place, cell.picture->blend.added);
}

void draw_scene(Canvas& canvas, const Cell& cell, const SpriteArt& sprite, const Backdrop& backdrop) {
  const Window& window = cell.window;
  const Saved saved(canvas);
  cairo_translate(canvas.cairo(), -window.left, -window.top);
  // Clips after the move, as the window is measured from the feet, and before painting, to spare
  // the neighbouring cells.
  clip(canvas, rectangle(window.left, window.top, window.width(), window.height()));
  wash(canvas, Ink::vertical(-60, -30, backdrop.sky, backdrop.horizon));
  // The top is at most -72, so the full height counted from -8 passes the bottom edge.
  fill(canvas, rectangle(window.left, -8, window.width(), window.height()), backdrop.ground);
  const bool behind = cell.picture->staging.behind_fighter;
  if (!behind) draw_dummy(canvas);
  draw_as_in_game(canvas, cell, sprite);
  if (behind) draw_dummy(canvas);
}

}  // namespace

Image preview_sheet(const Atlas& atlas, const Pictures& pictures) {
  const std::vector<Cell> cells = lay_out(atlas, pictures);
  double height = 0;
  for (const Cell& cell : cells) {
    height = std::max(height, cell.corner.y + cell.window.height() * std::size(kBackdrops));
  }
  Canvas canvas({.width = kSheetWidth, .height = static_cast<int>(height)});
  wash(canvas, rgb(0x202024));
  for (const Cell& cell : cells) {
    const Saved saved(canvas);
    // Corners count from the sheet's origin, so the moves made for one cell must be undone before
    // the next.
    cairo_translate(canvas.cairo(), cell.corner.x, cell.corner.y);
    if (cell.frame == 0) write_caption(canvas, cell.picture->name, {1, -2}, 5.5);
    for (const Backdrop& backdrop : kBackdrops) {
      draw_scene(canvas, cell, atlas.sprite(cell.picture->name), backdrop);
      cairo_translate(canvas.cairo(), 0, cell.window.height());
    }
  }
  return canvas.image();
}

}  // namespace bake
