#pragma once

#include "bake/atlas.h"
#include "paint/color.h"
#include "paint/path.h"

namespace bake {

// Draws one frame with its origin at `place`, as the game would.
void draw_sprite(Canvas& canvas, const SpriteArt& sprite, int frame, Point place, double opacity = 1);

void write_caption(Canvas& canvas, const std::string& text, Point place, double size);

// Every frame of the atlas's sprites, texel for texel, under their names.
Image contact_sheet(const Atlas& atlas, Color background, int width = 1600);

}  // namespace bake
