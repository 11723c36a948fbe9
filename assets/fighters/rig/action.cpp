/*
 * Works out what an action shows at a given frame from its few keys, and builds the key lists of
 * common moves. Past the last key the pose is held, unless the loop has begun by then; in that
 * case it is blended back to the loop's first pose.
 */
#include "fighters/rig/action.h"

#include <algorithm>

namespace bake::fighters {
namespace {

constexpr double kFramesPerRipple = 5;

}  // namespace

Pose Action::pose_at(int frame) const {
  // This is the first key after the frame, and the one before it applies. That one exists only
  // because keys are sorted and start at frame 0.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  const Key& from = *std::prev(next);
  const bool past_last_key = next == keys.end();
  if (from.frame == frame || (past_last_key && from.frame < timing.loop_frame.value_or(timing.frames))) {
    return from.pose;
  }
  // A loop closes through an extra key just past its end: with 8 frames looping to 0 and a last
  // key at 6, frame 7 is halfway back to the pose of frame 0. The inner call goes no deeper, as
  // the loop frame is no later than the last key.
  const Key to = past_last_key ? Key{timing.frames, pose_at(*timing.loop_frame)} : *next;
  return between(from.pose, to.pose, smoothstep(from.frame, to.frame, frame));
}

int Action::frame_before(int frame) const {
  return frame == timing.loop_frame ? timing.frames - 1 : std::max(frame - 1, 0);
}

double Action::ripples_at(int frame) const {
  if (!timing.loop_frame || *timing.loop_frame == timing.frames - 1) return frame / kFramesPerRipple;
  const double period = timing.frames - *timing.loop_frame;
  // A loop of 12 frames would hold 2.4 ripples and gets 2, so the cloth matches where the loop
  // closes.
  return frame / period * std::max(1.0, std::round(period / kFramesPerRipple));
}

std::vector<Key> strides(const Pose& contact, const Pose& passing, const Pose& flight) {
  const auto other_step = [&](Pose pose) {
    std::swap(pose.near_hand, pose.far_hand);
    std::swap(pose.near_foot, pose.far_foot);
    // Mirrors the twist about that of the passing pose: 20 about 5 becomes -10.
    pose.trunk.twist = 2 * passing.trunk.twist - pose.trunk.twist;
    return pose;
  };
  return {
      {0, contact},           {1, passing}, {2, flight}, {3, other_step(contact)}, {4, other_step(passing)},
      {5, other_step(flight)}};
}

std::vector<Key> carrying(std::vector<Key> keys, const Hand& near, const Hand& far) {
  const double twist = keys.front().pose.trunk.twist;
  for (Key& key : keys) {
    key.pose = key.pose.with(near, far);
    key.pose.trunk.twist = twist;
  }
  return keys;
}

std::vector<Key> shudder(const Pose& pose, double degrees) {
  // Frame 2 has no key and is blended from the weaker jolt toward the pose at rest.
  return {{0, pose.jolted(degrees * 1.6).swayed(-1.5, 1)},
          {1, pose.jolted(degrees * 0.7).swayed(-1, 0.5)},
          {3, pose}};
}

std::vector<Key> collapse(const Pose& impact, const Pose& bounce, const Pose& drop, const Pose& flat_out) {
  return {{0, impact},   {1, bounce},
          {2, drop},     {3, flat_out.with(Face::pain)},
          {4, flat_out}, {5, flat_out.swayed(0, -0.3, 1)}};
}

std::vector<Key> straining(const Pose& pose) {
  return {{0, pose}, {1, pose.swayed(-1, 1.2).jolted(4)}};
}

}  // namespace bake::fighters
