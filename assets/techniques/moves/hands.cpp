/*
 * Poses a fighter as in a named action and reads where the palms come out. Each entry point holds
 * its own character and hands it to the shared lookup, which finds the action, takes its pose at
 * the frame, builds a skeleton on that costume and measures both arms. A name that no chapter
 * holds throws.
 */
#include "techniques/moves/hands.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "fighters/ilvra/ilvra.h"
#include "fighters/veyl/veyl.h"

namespace bake {
namespace {

constexpr double kWristToPalm = 4;

// The reference points into the character, which must outlive it.
const fighters::Action& action_of(const fighters::Character& character, std::string_view name) {
  for (const fighters::Chapter& chapter : character.chapters) {
    const auto found = std::ranges::find(chapter.actions, name, &fighters::Action::name);
    if (found != chapter.actions.end()) return *found;
  }
  throw std::runtime_error(fmt::format("{} has no action {}", character.name, name));
}

HandPlaces hands_of(const fighters::Character& character, std::string_view action, int frame) {
  const fighters::Pose pose = action_of(character, action).pose_at(frame);
  const fighters::Skeleton skeleton(character.costume.build, pose);
  const auto palm = [&](fighters::Side side) { return skeleton.arm(side).tip({kWristToPalm, 0}); };
  return {palm(fighters::Side::near), palm(fighters::Side::far)};
}

}  // namespace

HandPlaces veyl_hands(std::string_view action, int frame) {
  // Built on the first call and kept, as painters ask for hands frame after frame.
  static const fighters::Character veyl = fighters::veyl::character();
  return hands_of(veyl, action, frame);
}

HandPlaces ilvra_hands(std::string_view action, int frame) {
  static const fighters::Character ilvra = fighters::ilvra::character();
  return hands_of(ilvra, action, frame);
}

}  // namespace bake
