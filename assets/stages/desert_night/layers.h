#pragma once

#include "bake/image.h"

// The terrace of a ruined caravan city under a full moon.
namespace bake::desert_night {

// sky.cpp
void paint_sky(Canvas& canvas);
void paint_moon(Canvas& canvas);

// land.cpp
void paint_far_buttes(Canvas& canvas);
void paint_near_buttes(Canvas& canvas);
void paint_cliff(Canvas& canvas);
void paint_dunes(Canvas& canvas);  // the foot of the cliff and of the wall alike

// ruined_wall.cpp
void paint_ruined_wall(Canvas& canvas);

// terrace.cpp
void paint_terrace(Canvas& canvas);
void paint_left_drift(Canvas& canvas);
void paint_right_end(Canvas& canvas);

// colonnade.cpp
void paint_colonnade(Canvas& canvas);

}  // namespace bake::desert_night
