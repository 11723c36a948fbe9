#pragma once

#include "techniques/brushes/motifs.h"

namespace bake {

// A ball of wind, wound from arms whose ends fly loose.
struct Orb {
  Point centre;
  double radius = 0;
  int arms = 3;
  double spin = 0;  // 1 takes each arm to the place of the next
};

void orb(Energy& energy, const Orb& ball);
// Air that curls in towards an orb from `reach` away.
void indraught(Energy& energy, const Orb& ball, double reach);
// Hoops of air that an orb throws back as it grinds forward.
void backwash(Energy& energy, const Orb& ball, double reach);
// Slivers of air flung off a spinning rim.
void shreds(Energy& energy, const Orb& ball, double reach, Random& random);
// What is left of an orb that has burst; `age` runs from 0 to 1.
void gust(Energy& energy, const Orb& ball, double reach, double age);

}  // namespace bake
