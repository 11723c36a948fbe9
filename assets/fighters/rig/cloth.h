#pragma once

#include <optional>

#include "fighters/paint/drawing.h"
#include "fighters/rig/action.h"
#include "fighters/rig/skeleton.h"

namespace bake::fighters {

// Where a loose thing comes in the figure, from back to front.
enum class Layer { background, behind_legs, on_far_leg, on_near_leg };

// Something that hangs from the figure and trails after it: a scarf, a braid, the tail of a coat.
struct Streamer {
  enum class Root { head, trunk };

  Layer layer = Layer::background;
  Root root = Root::trunk;
  Point at;            // on the head, or forward and up in the trunk
  double outward = 0;  // toward the near flank of the trunk
  double angle = 90;   // in which it leaves an upright figure
  double length = 0;
  double stiffness = 0.2;  // the share of its length over which it gives up that angle
  double lightness = 1;    // how readily the wind takes it
  double ripple = 1;
  double phase = 0;              // keeps neighbours from waving in step
  std::optional<Side> rests_on;  // the thigh that lifts it
  Drawing drawing;               // x runs along it and y across, both in units
};

Space streamer_space(const Streamer& streamer, const Build& build, const Action& action, int frame);

}  // namespace bake::fighters
