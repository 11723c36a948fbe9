#pragma once

#include "bake/image.h"

namespace bake {

// Close to a Gaussian blur; a point spreads about twice `radius` texels each way.
void blur(Image& image, double radius);

}  // namespace bake
