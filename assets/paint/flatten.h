#pragma once

#include "bake/image.h"

namespace bake {

// Merges detail finer than `radius` texels into flat patches and keeps the edges between them, so that a
// computed picture looks laid on with a brush (Kuwahara's filter).
Image flattened(const Image& image, int radius);

}  // namespace bake
