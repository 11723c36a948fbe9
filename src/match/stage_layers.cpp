/*
 * Draws a stage's backdrop as a stack of sprites that shift at different rates as the view moves.
 * Each stage has a fixed table of layers; the constructor pairs its rows with their sprites, and
 * draw() walks the pairs in table order, so the order of the rows decides what covers what. Places
 * are worked out anew from the view's corner at each draw.
 */
#include "match/stage_layers.h"

#include <limits>
#include <span>
#include <string_view>

#include <fmt/core.h>

#include "core/drawing.h"

namespace korvath {

// A layer stands at `place` plus the view's corner divided by `lag`: the greater its lag, the less it keeps
// up with the view, and the nearer it seems.
struct StageLayer {
  std::string_view name;
  Vec2 place;
  Vec2 lag;
  int copies = 1;  // side by side, drawn from right to left
  bool tiled = false;
};

namespace {

// Dividing the view's corner by infinity gives 0, so the layer keeps its place in the room however
// the view moves.
constexpr double kLeftBehind = std::numeric_limits<double>::infinity();
// With a lag of 1 the whole corner is added, which cancels the view's movement and holds the layer
// still on the screen.
constexpr Vec2 kOnScreen{1, 1};
constexpr Vec2 kInRoom{kLeftBehind, kLeftBehind};
constexpr double kCopySpacing = 256;

// From back to front.
constexpr StageLayer kTrainingField[] = {
    {.name = "backdrop", .place = {0, 0}, .lag = {kLeftBehind, 1}, .tiled = true},
    {.name = "sun", .place = {258, -16}, .lag = kOnScreen},
    {.name = "mountain", .place = {0, 128}, .lag = kOnScreen, .copies = 4},
    {.name = "horizon_line", .place = {0, 224}, .lag = {1.5, 1}, .copies = 4},
    {.name = "forest", .place = {0, 240}, .lag = {1.8, 1.5}, .copies = 4},
    {.name = "top_side_ground", .place = {0, 448}, .lag = kInRoom, .tiled = true},
    {.name = "top_side_ground_right", .place = {768, 448}, .lag = kInRoom},
    {.name = "top_side_ground_left", .place = {0, 448}, .lag = kInRoom},
    {.name = "bottom_side_ground", .place = {0, 512}, .lag = kInRoom, .tiled = true},
    {.name = "bush_2", .place = {240, 405}, .lag = kInRoom},
    {.name = "bush_1", .place = {700, 405}, .lag = kInRoom},
    {.name = "bush_3", .place = {660, 390}, .lag = kInRoom},
    {.name = "pillars", .place = {412, 390}, .lag = kInRoom},
    {.name = "right_tree", .place = {784, 0}, .lag = kInRoom},
    {.name = "left_tree", .place = {0, 0}, .lag = kInRoom},
};

constexpr StageLayer kDesertNight[] = {
    {.name = "skybox", .place = {0, 0}, .lag = kOnScreen},
    {.name = "moon", .place = {258, -8}, .lag = kOnScreen},
    {.name = "canyon_2", .place = {490, 224}, .lag = {1.4, 1.5}},
    {.name = "canyon_1", .place = {96, 192}, .lag = {1.4, 1.5}},
    {.name = "wall_middle", .place = {472, 0}, .lag = {1.8, 1.5}},
    {.name = "wall_left", .place = {0, 0}, .lag = {1.8, 1.5}},
    {.name = "top_side_ground", .place = {0, 448}, .lag = kInRoom, .tiled = true},
    {.name = "top_side_ground_right", .place = {768, 448}, .lag = kInRoom},
    {.name = "top_side_ground_left", .place = {0, 448}, .lag = kInRoom},
    {.name = "bottom_side_ground", .place = {0, 512}, .lag = kInRoom, .tiled = true},
    {.name = "bottom_side_ground_right", .place = {768, 512}, .lag = kInRoom},
    {.name = "bottom_side_ground_left", .place = {0, 512}, .lag = kInRoom},
    {.name = "front_strip", .place = {0, 256}, .lag = kInRoom, .tiled = true},
};

// In the order of the enumerators of Stage.
constexpr std::span<const StageLayer> kStages[] = {kTrainingField, kDesertNight};

}  // namespace

StageLayers::StageLayers(const Catalogue& catalogue, Stage stage) {
  for (const StageLayer& layer : kStages[static_cast<std::size_t>(stage)]) {
    // Both halves of the pair are references: the rows are constants, but the catalogue must
    // outlive this object.
    pictures_.push_back({catalogue.sprite(fmt::format("bg_{}_{}", to_string(stage), layer.name)), layer});
  }
}

void StageLayers::draw(DrawList& list) const {
  const Vec2 view = list.projection().corner();
  for (const auto& [sprite, layer] : pictures_) {
    // With the view's corner at x 300, a lag of 1.5 adds 200, so the layer appears 100 further
    // left on the screen, where a thing fixed in the room would appear 300 further left.
    const Vec2 place = layer.place + Vec2{view.x / layer.lag.x, view.y / layer.lag.y};
    // A tiled layer takes no notice of its copies.
    if (layer.tiled) {
      scr_draw_background_tiled_horizontal(list, sprite, place);
      continue;
    }
    // Four copies go at offsets 768, 512, 256 and 0, so where two overlap the left one lies on
    // top.
    for (int copy = layer.copies - 1; copy >= 0; --copy) {
      list.sprite(sprite, 0, place + Vec2{copy * kCopySpacing, 0});
    }
  }
}

}  // namespace korvath
