#pragma once

#include "engine/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/projection.h"
#include "platform/render/textures.h"

namespace korvath {

// Adds only the half that faces the eye, so no depth buffer is needed.
void add_sphere(Mesh& mesh, Textures& textures, const Projection& projection,
                const command::DrawSphere& draw);

}  // namespace korvath
