#pragma once

#include "techniques/brushes/motifs.h"

// Earth is all corners and straight edges, where wind and fire curl.
namespace bake {

// A faceted spike from `root` to `tip`, lit on one side.
void crystal(Energy& energy, Point root, Point tip, double width);

// Spikes that fan out from a point of impact.
void crystal_burst(Energy& energy, const Burst& spikes, Random& random);

// A blaze round a gauntlet, with chips of stone circling it; `time` counts their loops.
void charged_fist(Energy& energy, Point fist, double radius, double time);

// A spearhead of light round a fist that flies along `heading`.
void flying_fist(Energy& energy, Point fist, double radius, double heading, Random& random);

// Spikes and a hoop of shock that go on in the direction of a blow; `age` runs from 0 to 1.
void shock(Energy& energy, Point fist, double heading, double reach, double age, Random& random);

// A straight blow at the moment it lands.
void punch(Energy& energy, Point fist, double reach, Random& random);

// Cracks of light in the floor round the origin, and stones that float up from them.
void draw_from_ground(Energy& energy, double reach, double height, double time);

}  // namespace bake
