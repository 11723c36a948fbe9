#pragma once

#include "bake/image.h"

// A clearing above a forest on a spring morning.
namespace bake::training_field {

constexpr int kStripWidth = 256;  // of the foothills, the lake and the forest, which repeat
constexpr int kGroundPeriod = 512;

// distance.cpp
void paint_sky(Canvas& canvas);
void paint_sun_and_peak(Canvas& canvas);
void paint_foothills(Canvas& canvas);
void paint_lake(Canvas& canvas);
void paint_forest(Canvas& canvas);

// ground.cpp
void paint_ground(Canvas& canvas);
void paint_dappled_shade(Canvas& canvas);
void paint_fallen_blossom(Canvas& canvas);

// bushes.cpp
void paint_lantern_bush(Canvas& canvas);
void paint_flowering_bush(Canvas& canvas);
void paint_bamboo(Canvas& canvas);

// practice_frame.cpp
void paint_practice_frame(Canvas& canvas);

// trees.cpp
void paint_old_tree(Canvas& canvas);
void paint_blossom_tree(Canvas& canvas);

}  // namespace bake::training_field
