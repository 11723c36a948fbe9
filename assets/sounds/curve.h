#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

namespace bake::sound {

// A value that changes over the length of a sound. Places run from 0 (its start) to 1 (its end), so a
// recipe keeps its shape when its length is changed.
class Curve {
 public:
  struct Point {
    double place;
    double value;
  };

  Curve(double constant) : points_{{0, constant}} {}
  Curve(std::initializer_list<Point> points) : points_(points) {}

  double at(double place) const {
    return blend(place, [](double from, double to, double share) { return from + (to - from) * share; });
  }

  // For frequencies, which the ear measures in octaves.
  double pitch_at(double place) const {
    return blend(place,
                 [](double from, double to, double share) { return from * std::pow(to / from, share); });
  }

  Curve operator*(double factor) const {
    Curve scaled = *this;
    for (Point& point : scaled.points_) point.value *= factor;
    return scaled;
  }

 private:
  template <class Between>
  double blend(double place, Between between) const {
    if (place <= points_.front().place) return points_.front().value;
    for (std::size_t i = 1; i < points_.size(); ++i) {
      const Point& from = points_[i - 1];
      const Point& to = points_[i];
      if (place < to.place)
        return between(from.value, to.value, (place - from.place) / (to.place - from.place));
    }
    return points_.back().value;
  }

  std::vector<Point> points_;
};

inline Curve glide(double from, double to) {
  return {{0, from}, {1, to}};
}

// Rises from nothing to 1 at the given place and falls back to nothing.
inline Curve swell(double peak) {
  return {{0, 0}, {peak, 1}, {1, 0}};
}

}  // namespace bake::sound
