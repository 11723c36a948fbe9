#include "fighters/rig/smear.h"

#include <span>

namespace bake::fighters {
namespace {

// One hair of the brush. Its ends are shares of the smear's length; its place and width, of the smear's
// width.
struct Streak {
  double from = 0;
  double to = 1;
  double across = 0;
  double width = 1;
  Tone tone = Tone::base;
};

constexpr Streak kBlow[] = {
    {0.15, 1, 0, 1},
    {0, 0.7, -0.3, 0.26},
    {0.05, 0.75, 0.42, 0.2},
    {0.3, 0.95, 0.72, 0.1},
    {0.3, 0.98, -0.1, 0.58, Tone::light},
};
constexpr Streak kWisp[] = {{0.45, 1, -0.15, 0.2, Tone::light}, {0.35, 0.8, 0.25, 0.12}};

void paint_streaks(Plate& plate, const Smear& smear, std::span<const Streak> streaks) {
  const Path path = open_curve(smear.path);
  const double last = static_cast<double>(path.size() - 1);
  // Keeps the bright core on the outside of the swing, whichever way that turns.
  const Point bulge = path[path.size() / 2] - mix(path.front(), path.back(), 0.5);
  const double inward = dot(quarter_turn(path.back() - path.front()), bulge) > 0 ? -1 : 1;
  for (const Streak& streak : streaks) {
    Path line;
    for (auto i = static_cast<std::size_t>(streak.from * last) + 1; i <= streak.to * last; ++i) {
      line.push_back(path[i] +
                     quarter_turn(unit(path[i] - path[i - 1])) * (streak.across * smear.width * inward));
    }
    plate.fill(brush_stroke(line, streak.width * smear.width, 0.78), {Material::smear, streak.tone});
  }
}

}  // namespace

void paint_smears(Plate& plate, const Action& action, int frame) {
  for (const Smear& smear : action.smears) {
    if (smear.frame == frame) paint_streaks(plate, smear, kBlow);
    // The last frame of an action is held, and a wisp must not hang in the air.
    if (smear.frame == frame - 1 && frame < action.timing.frames - 1) paint_streaks(plate, smear, kWisp);
  }
}

}  // namespace bake::fighters
