/*
 * Places the view within the room, turns screen points into room points, and covers the view with
 * backdrop tiles.
 */
#include "engine/room.h"

#include "engine/draw_list.h"

namespace korvath {

void Room::centre_view_on(Vec2 point) {
  // The room must be at least as large as the view, since std::clamp needs ordered bounds.
  view.x = std::floor(std::clamp(point.x - view.width / 2, 0.0, size.x - view.width));
  view.y = std::floor(std::clamp(point.y - view.height / 2, 0.0, size.y - view.height));
}

Vec2 Room::from_screen(Vec2 point) const {
  return {view.x + point.x * view.width / kScreenLayer.width,
          view.y + point.y * view.height / kScreenLayer.height};
}

void Room::draw_backdrop(DrawList& list) const {
  if (!backdrop.tile) return;
  const Vec2 tile = backdrop.tile->size;
  const auto tile_at = [](double place, double offset, double side) {
    // Floor, unlike a bare cast, rounds down below zero: place -1 with offset 0 and side 32 gives
    // tile -1, not 0.
    return static_cast<int>(std::floor((place - offset) / side));
  };
  const Vec2 offset = backdrop.offset;
  for (int row = tile_at(view.y, offset.y, tile.y); row <= tile_at(view.bottom(), offset.y, tile.y); ++row) {
    for (int column = tile_at(view.x, offset.x, tile.x); column <= tile_at(view.right(), offset.x, tile.x);
         ++column) {
      list.sprite(*backdrop.tile, 0, offset + Vec2{column * tile.x, row * tile.y});
    }
  }
}

}  // namespace korvath
