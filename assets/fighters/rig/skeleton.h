#pragma once

#include <vector>

#include "fighters/paint/geometry.h"
#include "fighters/rig/pose.h"

namespace bake::fighters {

// A level cut through the trunk: an ellipse, of which these are the half axes.
struct Girth {
  double height = 0;  // 0 at the hips, 20 at the foot of the neck
  double width = 0;
  double depth = 0;
  double forward = 0;  // of its middle, from the spine
};

struct Build {
  double spine = 0;
  double neck = 0;
  double shoulders = 0;  // from the spine to each joint
  double hips = 0;
  double arm = 0;   // to the wrist
  double hand = 0;  // from the wrist to its middle
  double leg = 0;   // to the ankle
  std::vector<Girth> girths;
};

// Two bones, and the hand or foot at their end.
struct Limb {
  Point root;
  Point joint;
  Point end;
  double flip = 1;  // -1 when it folds the other way and so shows its other side
  Space tip;        // from the wrist with x toward the fingers, or from the ankle with x toward the toes

  // x is 0 at the root, 10 at the joint and 20 at the end; y is in units, negative on the biceps or kneecap.
  Space space() const;
};

// A pose fitted to a build: where each of the figure's drawings goes.
class Skeleton {
 public:
  Skeleton(const Build& build, const Pose& pose);

  // x goes round the trunk in tens of degrees: 0 is the breastbone, 9 the near flank, 18 the spine. What is
  // out of sight, -9 and 27 always, lands on the silhouette. y is the height of a girth.
  Space trunk_space() const;
  // From the top of the neck, with x toward the face.
  Space head_space() const;
  // From the foot of the neck, with x toward the chest.
  Space collar_space() const;

  // A place inside the trunk: how far toward the chest, how far toward the near flank, and how high.
  Point in_trunk(double forward, double outward, double height) const;
  Limb arm(Side side) const;
  Limb leg(Side side) const;
  const Pose& pose() const { return pose_; }

 private:
  double yaw_at(double height) const;
  Girth girth_at(double height) const;

  const Build& build_;
  Pose pose_;
  double facing_;  // -1 while a spin has the chest turned away from the opponent
  Chain spine_;
};

}  // namespace bake::fighters
