#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "paint/path.h"

// Poses are written by hand, so here all angles are degrees, clockwise from growing x.
namespace bake::fighters {

// Takes a point of a flat drawing to its place on the posed figure.
using Space = std::function<Point(Point)>;

Point heading(double angle);
double angle_of(Point p);
// Turns from one angle toward another the short way round.
double mix_angles(double from, double to, double t);

Space rigid_space(Point origin, double angle, Point scale = {1, 1});

// A smooth curve through the points of a text such as "0,0 4,1 6,5! 2,7", where "!" marks a corner.
Path closed_curve(std::string_view points);
Path open_curve(std::string_view points);

Path placed(Path path, const Space& space);

// The outline of a brush stroke that is pointed at both ends and widest at the fraction `belly`.
Path brush_stroke(const Path& line, double width, double belly = 0.5);

// A bent strip, such as a spine or a scarf, made of links of one length.
class Chain {
 public:
  Chain(Point root, double length, std::vector<double> angles);

  // `along` runs from 0 to 1 and goes on straight beyond both ends.
  Point at(double along, double across = 0) const;

 private:
  double link_ = 0;
  std::vector<double> angles_;
  Path joints_;
};

}  // namespace bake::fighters
