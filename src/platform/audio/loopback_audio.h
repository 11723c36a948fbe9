#pragma once

#include <utility>
#include <vector>

#include "platform/audio/openal_device.h"

namespace korvath {

// Mixes exactly as for a sound card, but into memory and on the step clock.
class LoopbackAudio final : public OpenAlDevice {
 public:
  static constexpr int kRate = 44'100;

  explicit LoopbackAudio(const std::map<int, SoundAsset>& assets);

  void advance(double seconds) override;
  // All that was mixed since the last call: left and right in turn, full scale at 1.
  std::vector<float> take_mix() { return std::exchange(mix_, {}); }

 private:
  std::vector<float> mix_;
  double frames_due_ = 0;  // a step need not last a whole number of them
};

}  // namespace korvath
