/*
 * Adds a sprite or a text to a mesh as textured quads, its position taken to canvas pixels by the
 * projection that is passed in.
 */
#pragma once

#include <string_view>

#include "engine/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/projection.h"
#include "platform/render/textures.h"

namespace korvath {

void add_sprite(Mesh& mesh, Textures& textures, const Projection& projection,
                const command::DrawSprite& draw);
void add_text(Mesh& mesh, Textures& textures, const Projection& projection, const command::DrawText& draw,
              std::string_view text);

}  // namespace korvath
