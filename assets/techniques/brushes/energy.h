#pragma once

#include <functional>
#include <vector>

#include "bake/atlas.h"
#include "paint/color.h"
#include "paint/path.h"

namespace bake {

// The colours that heat turns into, from the edge of a shape inwards.
struct Element {
  Color rim;
  Color body;
  Color light;
  Color core;
  Color halo;
  double halo_radius = 3;
};

// The heat that shows as each band within the rim.
constexpr double kBodyHeat = 0.36;
constexpr double kLightHeat = 0.66;
constexpr double kCoreHeat = 1;

// Noise that flows along `heading` and is back where it began when `time` has grown by 1.
struct Turbulence {
  double length = 10;  // of one eddy along the flow
  double width = 10;
  double heading = 0;
  double time = 0;
  std::uint32_t seed = 0;
  int eddies_per_loop = 3;
};

// Techniques are painted as heat, which is coloured in bands afterwards. Shapes are hottest in the middle, so
// that wherever they merge or break up they keep one outline, one body and one core.
class Energy {
 public:
  explicit Energy(const Format& format);

  // The heat is reached where the line is widest.
  void line(const Path& spine, const std::function<double(double)>& width_at, double heat);
  // Pointed at both ends and widest at `belly`, from 0 to 1 along the spine.
  void streak(const Path& spine, double width, double heat, double belly = 0.5);
  void ball(Point centre, double radius, double heat);
  // The heat is reached `bevel` units inside the outline.
  void plate(const Path& outline, double bevel, double heat);
  // A pool of the halo's colour behind everything.
  void shine(Point centre, double radius_x, double radius_y, double strength = 0.7);

  // What `paint` makes hides what is below it in place of merging with it, and so keeps its own outline.
  void in_front(const std::function<void(Energy&)>& paint);
  // What `paint` makes is taken away.
  void cool(const std::function<void(Energy&)>& paint);

  void erode(const Turbulence& turbulence, double heat);
  void ripple(const Turbulence& turbulence, double reach);

  void stop_at_floor(double floor_y);

  void develop(Canvas& canvas, const Element& element) const;

 private:
  struct Shine {
    Point centre;
    double radius_x;
    double radius_y;
    double strength;
  };

  Point place_of(int column, int row) const;
  double heat_at(Point place) const;
  Image coloured(const Element& element) const;
  // Each of these sets the cells to `cell(place, heat)`.
  template <class Visit>
  void visit_near(const Path& path, double margin, const Visit& cell);
  template <class Visit>
  void visit(Point top_left, Point bottom_right, const Visit& cell);
  template <class Visit>
  void visit_hot(const Visit& cell);

  Format format_;
  int cells_per_unit_;
  int columns_;
  int rows_;
  std::vector<float> heat_;
  std::vector<Shine> shines_;
};

using HeatPainter = std::function<void(Energy& energy, int frame)>;

Atlas::Painter glowing(const Element& element, HeatPainter paint);

}  // namespace bake
