#include "techniques/picture.h"

#include <stdexcept>

#include <fmt/core.h>

namespace bake {
namespace {

constexpr std::uint32_t kFaintestAlpha = 4;

// The far reaches of a halo cannot be seen, but would take up room in the atlas.
void clear_unseen(Image& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.at(x, y) >> 24 < kFaintestAlpha) image.at(x, y) = 0;
    }
  }
}

const char* fault_of(const Image& image) {
  const TexelRect ink = image.ink();
  if (ink.width == 0) return "is blank";
  if (ink.x == 0) return "is cut off on the left";
  if (ink.y == 0) return "is cut off at the top";
  if (ink.x + ink.width == image.width()) return "is cut off on the right";
  if (ink.y + ink.height == image.height()) return "is cut off at the bottom";
  return nullptr;
}

}  // namespace

void add_picture(Atlas& atlas, const Picture& picture) {
  const SpriteInfo info{picture.name, picture.format, picture.frames, picture.number, picture.mask};
  atlas.add_sprite(info, [&](Canvas& canvas, int frame) {
    picture.paint(canvas, frame);
    clear_unseen(canvas.image());
    if (const char* fault = fault_of(canvas.image())) {
      throw std::runtime_error(fmt::format("frame {} of {} {}", frame, picture.name, fault));
    }
  });
}

}  // namespace bake
