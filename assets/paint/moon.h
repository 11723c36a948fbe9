#pragma once

namespace bake {

// How bright the moon's ground is, from 0 to 1. Angles are in radians.
double moon_brightness(double longitude, double latitude);

// The same for the point (x, y) of a full moon's disc of radius 1.
double moon_face_brightness(double x, double y);

}  // namespace bake
