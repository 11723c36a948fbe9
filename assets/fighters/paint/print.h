#pragma once

#include "bake/image.h"
#include "fighters/paint/palette.h"
#include "fighters/paint/plate.h"

namespace bake::fighters {

// Reduces a plate to texels that are either clear or one exact colour of the palette, and inks the
// silhouette.
void print(const Plate& plate, const Palette& palette, Image& image);

}  // namespace bake::fighters
