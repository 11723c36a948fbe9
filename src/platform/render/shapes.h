#pragma once

#include "engine/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/projection.h"

namespace korvath {

// Slanted and curved edges fade out over one pixel. An outline lies inside its shape.
void add_rectangle(Mesh& mesh, const Projection& projection, const command::DrawRectangle& draw);
void add_circle(Mesh& mesh, const Projection& projection, const command::DrawCircle& draw);
void add_line(Mesh& mesh, const Projection& projection, const command::DrawLine& draw);

}  // namespace korvath
