#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fighters/rig/pose.h"

namespace bake::fighters {

struct Timing {
  int frames = 1;
  std::optional<int> loop_frame;  // where it goes on after its last frame
};

constexpr Timing once(int frames) {
  return {frames, std::nullopt};
}
constexpr Timing looping(int frames, int from = 0) {
  return {frames, from};
}

// Where loose cloth is blown, as a multiple of its weight.
inline constexpr Point kStill = {-0.15, 0};
inline constexpr Point kBreeze = {-0.6, 0};
inline constexpr Point kGust = {-1.6, -0.6};
inline constexpr Point kRush = {-3.5, -1};
inline constexpr Point kRetreat = {1.8, -0.9};
inline constexpr Point kFlung = {1.5, -2};
inline constexpr Point kRising = {-0.5, 1.2};
inline constexpr Point kFalling = {-1.3, -2.8};
inline constexpr Point kUpdraught = {-1.5, -1.9};

struct Key {
  int frame = 0;
  Pose pose;
};

// The blur behind a blow, drawn from its tail to its head. A wisp of it stays for one frame more.
struct Smear {
  int frame = 0;
  std::string_view path;
  double width = 0;
};

struct Action {
  std::string name;
  Timing timing;
  Point wind;
  std::vector<Key> keys;  // in order, from frame 0; the frames between them are blended
  std::vector<Smear> smears;
  std::vector<Smear> flames;  // small fires in the colour of the eyes, drawn from the tip down

  Pose pose_at(int frame) const;
  // The frame shown before this one; a loop that is under way comes round from its end.
  int frame_before(int frame) const;
  // How many ripples have run down the cloth. A loop holds a whole number of them.
  double ripples_at(int frame) const;
};

using Actions = std::vector<Action>;

// Six frames of running, from the three poses of the step that lands on the near foot.
std::vector<Key> strides(const Pose& contact, const Pose& passing, const Pose& flight);
// The same steps with the arms held still.
std::vector<Key> carrying(std::vector<Key> keys, const Hand& near, const Hand& far);
// Four or five frames of reeling from a blow that throws the chest by `degrees`.
std::vector<Key> shudder(const Pose& pose, double degrees);
// Six frames of hitting the floor, bouncing, dropping back, and then lying there and barely breathing.
std::vector<Key> collapse(const Pose& impact, const Pose& bounce, const Pose& drop, const Pose& flat_out);
// Two frames of pushing against something that pushes back.
std::vector<Key> straining(const Pose& pose);

}  // namespace bake::fighters
