#pragma once

#include <string>
#include <vector>

#include "bake/atlas.h"
#include "paint/path.h"

namespace bake {

constexpr int kRoomWidth = 1024;
constexpr int kRoomHeight = 576;
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 360;
constexpr int kGroundTop = 448;  // the far edge of the ground
constexpr int kFloor = 512;      // where the fighters stand

// One picture of a stage. `place` and `follow` repeat where the game puts it, for the preview sheets.
struct SceneryLayer {
  std::string name;
  Format format;
  // Paints with the picture's top-left corner at `place`, so that neighbouring layers share coordinates.
  void (*paint)(Canvas&);
  Point place;
  Point follow;  // the share of the view's movement that it goes along with
  bool repeats = false;
};

// Adds the layers as "bg_<stage>_<name>", and writes sheets of the stage as the camera sees it.
void add_scenery(Atlas& atlas, const std::string& stage, const std::vector<SceneryLayer>& layers);

}  // namespace bake
