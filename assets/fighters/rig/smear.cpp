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

constexpr Streak kSwing[] = {
    {0.15, 1, 0, 0.9},
    {0, 0.7, -0.28, 0.22},
    {0.05, 0.75, 0.36, 0.18},
    {0.35, 0.97, 0.62, 0.1},
    {0.3, 0.98, -0.14, 0.5, Tone::light},
};
constexpr Streak kThrust[] = {
    {0.3, 1, 0, 0.95},      {0, 0.8, -0.42, 0.16},  {0.1, 0.85, 0.42, 0.16},
    {0.3, 0.8, -0.7, 0.09}, {0.2, 0.72, 0.7, 0.09}, {0.45, 0.99, 0, 0.72, Tone::light},
};
constexpr Streak kSwingWisp[] = {{0.45, 1, -0.15, 0.2, Tone::light}, {0.35, 0.8, 0.25, 0.12}};
constexpr Streak kThrustWisp[] = {{0.5, 0.98, -0.55, 0.11, Tone::light}, {0.4, 0.9, 0.55, 0.11}};

constexpr double kLeastSwingBulge = 3;

void paint_streaks(Plate& plate, const Smear& smear, bool fresh) {
  using Streaks = std::span<const Streak>;
  const Path path = open_curve(smear.path);
  const double last = static_cast<double>(path.size() - 1);
  const double bulge =
      dot(quarter_turn(unit(path.back() - path.front())), path[path.size() / 2] - path.front());
  // Keeps the bright core on the outside of the swing, whichever way that turns.
  const double inward = bulge > 0 ? -smear.width : smear.width;
  const bool swung = std::abs(bulge) > kLeastSwingBulge;
  const Streaks blow = swung ? Streaks(kSwing) : kThrust;
  const Streaks wisp = swung ? Streaks(kSwingWisp) : kThrustWisp;
  for (const Streak& streak : fresh ? blow : wisp) {
    Path line;
    for (auto i = static_cast<std::size_t>(streak.from * last) + 1; i <= streak.to * last; ++i) {
      line.push_back(path[i] + quarter_turn(unit(path[i] - path[i - 1])) * (streak.across * inward));
    }
    plate.fill(brush_stroke(line, streak.width * smear.width, 0.78), {Material::smear, streak.tone});
  }
}

void paint_flame(Plate& plate, const Smear& flame) {
  const Path path = open_curve(flame.path);
  const Path core(path.begin() + std::ssize(path) * 2 / 5, path.end() - 1);
  plate.fill(brush_stroke(path, flame.width, 0.75), {Material::iris});
  plate.fill(brush_stroke(core, flame.width / 2, 0.7), {Material::white});
}

}  // namespace

void paint_smears(Plate& plate, const Action& action, int frame) {
  // The last frame of an action may be held, and a wisp must not hang in the air.
  const bool wisps_show = frame < action.timing.frames - 1;
  for (const Smear& smear : action.smears) {
    if (smear.frame == frame || (smear.frame == frame - 1 && wisps_show))
      paint_streaks(plate, smear, smear.frame == frame);
  }
  for (const Smear& flame : action.flames) {
    if (flame.frame == frame) paint_flame(plate, flame);
  }
}

}  // namespace bake::fighters
