#include "techniques/picture.h"

namespace bake {
namespace {

// Keeps 64 levels in each channel of whatever is not solid. Nobody can tell in a glow, the files shrink by a
// good part, and the far reaches of a halo become clear and take up no room in the atlas.
void coarsen_glow(Image& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.at(x, y) >> 24 < 0xff) image.at(x, y) &= 0xfcfcfcfc;
    }
  }
}

}  // namespace

void add_picture(Atlas& atlas, const Picture& picture) {
  const SpriteInfo info{picture.name, picture.format, picture.frames, picture.number, picture.mask};
  atlas.add_sprite(info, [&](Canvas& canvas, int frame) {
    picture.paint(canvas, frame);
    coarsen_glow(canvas.image());
    require_margin(canvas.image(), picture.name, frame);
  });
}

}  // namespace bake
