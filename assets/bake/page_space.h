#pragma once

#include <optional>
#include <vector>

#include "bake/image.h"

namespace bake {

// The room that is left on one page of an atlas.
class PageSpace {
 public:
  PageSpace(int width, int height) : gaps_{{0, 0, width, height}} {}

  // The highest place that is large enough, and of those the leftmost.
  std::optional<TexelRect> take(int width, int height);

  // From the page's corner to the far edges of what has been taken.
  const TexelRect& used() const { return used_; }

 private:
  void occupy(const TexelRect& taken);

  std::vector<TexelRect> gaps_;  // each as large as it can be, so they overlap
  TexelRect used_;
};

}  // namespace bake
