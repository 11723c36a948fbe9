#pragma once

#include <memory>
#include <vector>

#include "paint/brush.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bake {

enum class Family { display, button, panel };

// Measured in ems from the pen on the baseline, y down.
struct Letter {
  std::vector<Path> contours;
  double advance = 0;
  double ink_left = 0;
  double ink_right = 0;
};

// The outlines of a font file. Not to be shared between threads.
class Typeface {
 public:
  explicit Typeface(Family family);

  Letter letter(char32_t code) const;
  double cap_height() const;

 private:
  std::shared_ptr<FT_LibraryRec_> library_;
  std::shared_ptr<FT_FaceRec_> face_;
};

// `em` is the size along each axis; `weight` thickens every stem by that many units.
void draw_letter(Canvas& canvas, const Letter& letter, Point pen, Point em, double weight, const Ink& ink);

}  // namespace bake
