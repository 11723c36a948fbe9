#pragma once

#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/geometry.h"
#include "engine/instance.h"
#include "engine/room_id.h"

namespace korvath {

// A picture tiled behind everything else.
struct Backdrop {
  const Sprite* tile = nullptr;
  Vec2 drift;  // each step
  Vec2 offset;
};

struct Room {
  RoomId id{};
  Vec2 size{kScreenLayer.width, kScreenLayer.height};
  Rect view = kScreenLayer;
  Handle<Instance> followed;  // the view keeps it at its centre, as far as the room's edges allow
  Backdrop backdrop;
  std::vector<std::string> atlases;  // those that its instances draw from
  bool persistent = false;           // saved when it is left, and restored by its next entry

  void centre_view_on(Vec2 point);
  // The point of the room that a point of the screen layer shows.
  Vec2 from_screen(Vec2 point) const;
  void draw_backdrop(DrawList& list) const;
};

}  // namespace korvath
