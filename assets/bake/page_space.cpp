/*
 * Tracks the free room of a page as rectangles that may overlap, each as large as the space
 * allows. take() picks one and puts the picture in its top left corner; occupy() then cuts that
 * area out of every gap it touches.
 */
#include "bake/page_space.h"

#include <algorithm>
#include <array>

namespace bake {
namespace {

// right() and bottom() lie just outside, so rectangles that merely touch do not overlap.
bool overlap(const TexelRect& a, const TexelRect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(const TexelRect& outer, const TexelRect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
         outer.bottom() >= inner.bottom();
}

// What is left of a gap on each side of `taken`. Some of the four may be empty.
std::array<TexelRect, 4> remains(const TexelRect& gap, const TexelRect& taken) {
  // A gap of 100 by 50 with 30 by 20 taken from its corner leaves 70 by 50 on the right and 100 by
  // 30 below. The left and top pieces come out empty.
  return {{{gap.x, gap.y, taken.x - gap.x, gap.height},
           {gap.x, gap.y, gap.width, taken.y - gap.y},
           {taken.right(), gap.y, gap.right() - taken.right(), gap.height},
           {gap.x, taken.bottom(), gap.width, gap.bottom() - taken.bottom()}}};
}

}  // namespace

std::optional<TexelRect> PageSpace::take(int width, int height) {
  // Sorted anew on each call because occupy() appends its pieces at the end.
  std::ranges::sort(gaps_, {}, [](const TexelRect& gap) { return std::pair(gap.y, gap.x); });
  const auto gap = std::ranges::find_if(
      gaps_, [&](const TexelRect& other) { return other.width >= width && other.height >= height; });
  if (gap == gaps_.end()) return std::nullopt;
  // Copied out before occupy() changes gaps_ and so invalidates the iterator.
  const TexelRect taken{gap->x, gap->y, width, height};
  occupy(taken);
  used_ = {0, 0, std::max(used_.width, taken.right()), std::max(used_.height, taken.bottom())};
  return taken;
}

void PageSpace::occupy(const TexelRect& taken) {
  std::vector<TexelRect> pieces;
  for (const TexelRect& gap : gaps_) {
    if (overlap(gap, taken)) std::ranges::copy(remains(gap, taken), std::back_inserter(pieces));
  }
  std::erase_if(gaps_, [&](const TexelRect& gap) { return overlap(gap, taken); });
  // Sizes are negative where the taken area sticks out of the gap.
  std::erase_if(pieces, [](const TexelRect& piece) { return piece.width <= 0 || piece.height <= 0; });
  // Largest first, so that no piece holds one that was kept before it.
  std::ranges::sort(pieces, std::greater{},
                    [](const TexelRect& piece) { return piece.width * piece.height; });
  for (const TexelRect& piece : pieces) {
    // Equal rectangles contain each other, so a piece that turns up twice is kept once.
    if (std::ranges::none_of(gaps_, [&](const TexelRect& gap) { return contains(gap, piece); })) {
      gaps_.push_back(piece);
    }
  }
}

}  // namespace bake
