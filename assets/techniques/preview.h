#pragma once

#include "techniques/picture.h"

namespace bake {

// Every frame of these pictures, placed and blended as in a fight, by day and by night, beside a dummy of a
// fighter's size.
Image preview_sheet(const Atlas& atlas, const Pictures& pictures);

}  // namespace bake
