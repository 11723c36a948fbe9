/*
 * Stores each picture of a stage as a sprite, then puts the sprites back together as the camera
 * would show them and writes the result as sheets. The sprites must be in the atlas before a
 * preview is painted, because the preview looks them up under the name they were stored by. Layers
 * are drawn in list order, so the list has to run from back to front.
 */
#include "stages/scenery.h"

#include <fmt/core.h>

#include "paint/brush.h"
#include "paint/sheet.h"

namespace bake {
namespace {

std::string sprite_name(const std::string& stage, const SceneryLayer& layer) {
  return fmt::format("bg_{}_{}", stage, layer.name);
}

void draw_view(Canvas& canvas, const Atlas& atlas, const std::string& stage,
               const std::vector<SceneryLayer>& layers, Point view) {
  clip(canvas, rectangle(0, 0, kViewWidth, kViewHeight));
  wash(canvas, rgb(0xff00ff));  // shows any gap
  for (const SceneryLayer& layer : layers) {
    // A follow of 1 gives no shift, so the layer stays put in the view; 0 moves it back by the
    // whole view. At view x 192 a follow of 0.75 gives 192 * -0.25 = -48.
    const Point shift{std::round(view.x * (layer.follow.x - 1)), std::round(view.y * (layer.follow.y - 1))};
    // Rounds up: a picture 640 wide needs 1023 / 640 + 1 = 2 copies to span the room.
    const int copies = layer.repeats ? (kRoomWidth - 1) / layer.format.width + 1 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      const Point place = layer.place + shift + Point{1.0 * copy * layer.format.width, 0};
      draw_sprite(canvas, atlas.sprite(sprite_name(stage, layer)), 0, place);
    }
  }
}

// The views two abreast.
Image preview(const Atlas& atlas, const std::string& stage, const std::vector<SceneryLayer>& layers,
              const std::vector<Point>& views, int density) {
  const int count = static_cast<int>(views.size());
  Canvas canvas({.width = kViewWidth * std::min(count, 2),
                 .height = kViewHeight * ((count + 1) / 2),
                 .density = density});
  for (int i = 0; i < count; ++i) {
    // Undoes the clip and the translation, or the next view would be cut to this one.
    const Saved saved(canvas);
    const int row = i / 2;
    cairo_translate(canvas.cairo(), i % 2 * kViewWidth, row * kViewHeight);
    draw_view(canvas, atlas, stage, layers, views[i]);
  }
  return canvas.image();
}

}  // namespace

void add_scenery(Atlas& atlas, const std::string& stage, const std::vector<SceneryLayer>& layers) {
  for (const SceneryLayer& layer : layers) {
    atlas.add_sprite({.name = sprite_name(stage, layer), .format = layer.format}, [&](Canvas& canvas, int) {
      cairo_translate(canvas.cairo(), -layer.place.x, -layer.place.y);
      layer.paint(canvas);
    });
  }
  constexpr double kRight = kRoomWidth - kViewWidth;
  constexpr double kLowest = kRoomHeight - kViewHeight;
  // 448 - 360 + 8 = 96, so this view ends 8 units below kGroundTop.
  constexpr double kGroundJustHidden = kGroundTop - kViewHeight + 8;
  atlas.write_sheet(stage, preview(atlas, stage, layers, {{kRight / 2, kLowest}}, 2));
  atlas.write_sheet(stage + "_corners", preview(atlas, stage, layers,
                                                {{0, 0},
                                                 {kRight, 0},
                                                 {0, kGroundJustHidden},
                                                 {kRight, kGroundJustHidden},
                                                 {0, kLowest},
                                                 {kRight, kLowest}},
                                                1));
}

}  // namespace bake
