#pragma once

#include "bake/atlas.h"

namespace bake {

// A font goes into the atlas of the screens that write in it, so that a match loads only its own.
enum class FontUse { everywhere, menus, title };

void add_fonts(Atlas& atlas, FontUse use);

}  // namespace bake
