/*
 * Gathers the art of one atlas in memory. A painter draws each frame on a canvas of its own,
 * cut_out trims it to what was painted, and the offset it keeps lets the frame be put back in its
 * place. Mirrors and bare masks are stored as sprites without frames, and a mirror can only name a
 * sprite that was added before it.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/parallel.h"

namespace bake {
namespace {

// Blank comes first, because ink() then gives a rectangle of zeros, which the next test would take
// for a cut on the left.
const char* fault_of(const Image& image) {
  const TexelRect ink = image.ink();
  if (ink.width == 0) return "is blank";
  if (ink.x == 0) return "is cut off on the left";
  if (ink.y == 0) return "is cut off at the top";
  if (ink.right() == image.width()) return "is cut off on the right";
  if (ink.bottom() == image.height()) return "is cut off at the bottom";
  return nullptr;
}

}  // namespace

void require_margin(const Image& image, const std::string& sprite, int frame) {
  if (const char* fault = fault_of(image)) {
    throw std::runtime_error(fmt::format("frame {} of {} {}", frame, sprite, fault));
  }
}

Cutout cut_out(const Image& image) {
  const TexelRect ink = image.ink();
  // A blank picture becomes a cutout of width 0, which the packer gives no room on a page.
  if (ink.width == 0) return {};
  // One clear texel stays all round, for the outline to blend into when the picture is scaled.
  const int left = std::max(ink.x - 1, 0);
  const int top = std::max(ink.y - 1, 0);
  // With ink in columns 10 to 19, left is 9 and right is 21, so the cutout is 12 texels wide.
  const int right = std::min(ink.right() + 1, image.width());
  const int bottom = std::min(ink.bottom() + 1, image.height());
  return {image.cropped({left, top, right - left, bottom - top}), left, top};
}

void Atlas::add_sprite(const SpriteInfo& info, const Painter& paint) {
  // The slots exist before the threads start, so each job fills its own without a lock.
  std::vector<Cutout> frames(info.frames);
  parallel_for(info.frames, [&](int frame) {
    Canvas canvas(info.format);
    paint(canvas, frame);
    frames[frame] = cut_out(canvas.image());
  });
  sprites_.push_back({.info = info, .frames = std::move(frames)});
}

void Atlas::add_mirror(std::string name, const std::string& of, std::optional<int> number) {
  // A copy, since the push_back below may move the sprites.
  SpriteInfo info = sprite(of).info;
  info.name = std::move(name);
  info.number = number;
  // Both edges belong to the mask, so column x flips to -x - 1: columns 2 to 5 become -6 to -3.
  if (auto& mask = info.mask) mask = Mask{-mask->right - 1, mask->top, -mask->left - 1, mask->bottom};
  sprites_.push_back({.info = std::move(info), .mirror_of = of});
}

void Atlas::add_mask(std::string name, const Mask& mask) {
  // A mask of {-16, -64, 15, -1} gives a format of 32 by 64 with its origin at 16, 64.
  const Format format{mask.right - mask.left + 1, mask.bottom - mask.top + 1, -mask.left, -mask.top};
  sprites_.push_back({.info = {.name = std::move(name), .format = format, .frames = 0, .mask = mask}});
}

void Atlas::write_sheet(const std::string& name, const Image& sheet) const {
  sheet.write_png(sheets_ / (name + ".png"));
}

// The reference points into sprites_, so adding another sprite may invalidate it.
const SpriteArt& Atlas::sprite(const std::string& name) const {
  const auto found = std::ranges::find(sprites_, name, [](const SpriteArt& art) { return art.info.name; });
  if (found == sprites_.end()) throw std::runtime_error("no sprite " + name + " in this atlas");
  return *found;
}

}  // namespace bake
